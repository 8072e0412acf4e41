// SPDX-License-Identifier: GPL-3.0-or-later
// The benchmark program: every benchmark in turn, then the summary of the
// figures the program is held to.
#include <iostream>

#include <benchmark/benchmark.h>

#include "FigureTable.h"

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    PrintFigures(std::cout);
    return 0;
}
