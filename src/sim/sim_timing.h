#pragma once
// How long the simulated unit takes for its work.

namespace gpsu::sim {

struct MemoryTiming {
    double eraseMsPerKiB = 0;   // sector erase time per KiB of the sector
    double programMsPerKiB = 0; // programming time per KiB written
};

struct SimTiming {
    double controlMs = 0;    // every control transfer
    double dataMsPerKiB = 0; // plus this per KiB moved in its data stage
    MemoryTiming internal;   // alternate setting 0
    MemoryTiming external;   // alternate setting 1

    // Everything at once: the tests.
    static SimTiming zero() { return {}; }
    // A fixed model for benchmarks: 1 ms per control transfer, nothing else.
    static SimTiming benchmark() { return {1.0, 0.0, {}, {}}; }
    // Close to a real unit: ~1 KiB read in 4-5 ms, ~20 KiB/s written to the internal
    // flash, a 128 KiB sector erased in about 1.5 s, a 4 KiB external sector in 40 ms.
    static SimTiming realistic() { return {1.0, 4.0, {12.0, 50.0}, {10.0, 3.0}}; }
};

} // namespace gpsu::sim
