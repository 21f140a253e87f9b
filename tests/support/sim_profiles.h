#pragma once
// Runs the tests of the host side against each boot loader the simulated unit can play:
// the profile is the test's parameter, alone or beside the test's own cases.

#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "sim/sim_unit.h"

namespace gpsu::test {

inline constexpr sim::SimProfile SIM_PROFILES[] = {sim::SimProfile::Default, sim::SimProfile::StStack};

inline std::string profileTestName(sim::SimProfile profile) {
    return profile == sim::SimProfile::StStack ? "StStack" : "Default";
}

inline sim::SimOptions withProfile(sim::SimOptions options, sim::SimProfile profile) {
    options.profile = profile;
    return options;
}

// A fault-free run leaves no dfuERROR behind it on the wire (a dfuERROR the test forced
// on the unit does not count).
inline ::testing::AssertionResult noErrorStates(const sim::SimUnit& unit) {
    const auto entered = unit.counters().errorStates;
    if (entered == 0) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "the unit went into dfuERROR " << entered << " time(s) on the "
                                         << sim::simProfileName(unit.options().profile) << " profile";
}

// The parameter of a suite that runs once per profile.
class ProfileParam : public ::testing::WithParamInterface<sim::SimProfile> {
protected:
    sim::SimProfile profile() const { return GetParam(); }
    sim::SimOptions unitOptions(sim::SimOptions options = {}) const { return withProfile(options, GetParam()); }
};

// The parameter of a suite that runs each of its cases once per profile.
template <class Case>
class CaseAndProfileParam : public ::testing::WithParamInterface<std::tuple<Case, sim::SimProfile>> {
public:
    using CaseType = Case;

protected:
    const Case& theCase() const { return std::get<0>(this->GetParam()); }
    sim::SimProfile profile() const { return std::get<1>(this->GetParam()); }
    sim::SimOptions unitOptions(sim::SimOptions options = {}) const { return withProfile(options, profile()); }
};

inline std::string profileParamName(const ::testing::TestParamInfo<sim::SimProfile>& info) {
    return profileTestName(info.param);
}

// For cases with a `name`.
template <class Case>
std::string caseAndProfileName(const ::testing::TestParamInfo<std::tuple<Case, sim::SimProfile>>& info) {
    return std::string(std::get<0>(info.param).name) + "_" + profileTestName(std::get<1>(info.param));
}

} // namespace gpsu::test

// Instantiates a ProfileParam suite once per profile.
#define INSTANTIATE_ON_EACH_PROFILE(suite)                                                                             \
    INSTANTIATE_TEST_SUITE_P(Profiles, suite, ::testing::ValuesIn(::gpsu::test::SIM_PROFILES),                         \
                             ::gpsu::test::profileParamName)

// Instantiates a CaseAndProfileParam suite for each case on each profile.
#define INSTANTIATE_CASES_ON_EACH_PROFILE(prefix, suite, ...)                                                          \
    INSTANTIATE_TEST_SUITE_P(prefix, suite,                                                                            \
                             ::testing::Combine(__VA_ARGS__, ::testing::ValuesIn(::gpsu::test::SIM_PROFILES)),         \
                             ::gpsu::test::caseAndProfileName<suite::CaseType>)
