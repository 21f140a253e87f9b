#include "support/sim_fixture.h"

#include <stdexcept>

#include "device/discovery.h"
#include "sim/sim_backend.h"

namespace gpsu::test {

SimFixture::SimFixture(sim::SimOptions options) {
    options.folder = dir_.path() / "unit";
    std::string error;
    unit_ = sim::SimUnit::open(options, &error);
    if (!unit_) throw std::runtime_error("simulated unit: " + error);
    // A unit on the developer's desk must not take part in the tests.
    setUsbEnabled(false);
    path_ = addSimulatedUnit(unit_);
}

SimFixture::~SimFixture() { removeSimulatedUnit(path_); }

} // namespace gpsu::test
