// Times the compiler against tcc on generated missions, and holds the figures against their targets.

#include "bench/mission.h"
#include "bench/runs.h"

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;

// The medians for one size of mission in milliseconds, and the compiler's peak memory in MiB.
struct CResult {
    // Filled in the order of the braces in MeasureSize, so the order of these fields matters.
    double m_Time = 0;
    double m_TccTime = 0;
    double m_Memory = 0;

    // Below 1 the compiler is faster than tcc: 3 ms against 4 ms gives 0.75.
    double GetRatio() const { return m_Time / m_TccTime; }
};

// WriteTwins and CompileMission both take their names from here, so they agree on the files: 2000
// gives mission2000. The names are relative to the directory that main changes to.
std::string GetStem(int lineCount)
{
    return "mission" + std::to_string(lineCount);
}

Command CompileMission(const std::string& orvanc, const char* warnings, int lineCount)
{
    return {orvanc, warnings, GetStem(lineCount) + ".oc", GetStem(lineCount) + ".oco"};
}

// Both streams close as the function returns, so the files are complete before a compiler reads
// them.
void WriteTwins(int lineCount)
{
    std::ofstream script(GetStem(lineCount) + ".oc");
    WriteMission(script, eOrvanC, lineCount);
    std::ofstream twin(GetStem(lineCount) + ".c");
    WriteMission(twin, eC, lineCount);
}

CResult MeasureSize(const std::string& orvanc, const std::string& tcc, int lineCount, int rounds)
{
    WriteTwins(lineCount);
    const Command compile = CompileMission(orvanc, "-w-", lineCount);
    const Command compileTwin = {tcc, "-c", GetStem(lineCount) + ".c", "-o", GetStem(lineCount) + ".o"};
    const std::vector<double> times = MeasureTimes({compile, compileTwin}, rounds);

    const CResult result{times[0], times[1], MeasurePeakMemory(compile)};
    std::printf("%7d %11.2f %9.2f %7.2f %12.1f %9.1f\n", lineCount, result.m_Time, result.m_TccTime,
                result.GetRatio(), result.m_Memory, MeasurePeakMemory(compileTwin));
    return result;
}

// How many times as long the first command takes as the second.
double MeasureRatio(const Command& first, const Command& second, int rounds)
{
    const std::vector<double> times = MeasureTimes({first, second}, rounds);
    return times[0] / times[1];
}

// The compiler looks for language.lan beside itself, so a copy of it is run.
double MeasureWarnings(const std::string& orvanc, int lineCount, int rounds)
{
    const std::string copy = "./orvanc-with-texts";
    // Overwriting lets the benchmark run again in a directory that already has the copy.
    fs::copy_file(orvanc, copy, fs::copy_options::overwrite_existing);
    std::ofstream texts("language.lan", std::ios::binary);
    WriteLanguageFile(texts);
    // Closing flushes the buffered end of the file before the compiler starts.
    texts.close();
    // Both commands run the same copy on the same mission, so only the switch differs. MeasureSize
    // must have written that mission before.
    return MeasureRatio(CompileMission(copy, "-w+", lineCount), CompileMission(copy, "-w-", lineCount),
                        rounds);
}

// The median time in milliseconds to compile a mission that the writer makes of the size.
double MeasureWork(const std::string& orvanc, const std::string& stem, void (*write)(std::ostream&, int),
                   int size, int rounds)
{
    std::ofstream source(stem + ".oc");
    write(source, size);
    source.close();
    return MeasureTimes({{orvanc, "-w-", stem + ".oc", stem + ".oco"}}, rounds)[0];
}

void PrintTarget(const char* work, double measured, double limit)
{
    std::printf("%-50s %8.2f %8.1f  %s\n", work, measured, limit, measured <= limit ? "met" : "MISSED");
}

void RunBenchmark(const std::string& orvanc, const std::string& tcc)
{
    std::printf("%7s %11s %9s %7s %12s %9s\n", "lines", "orvanc ms", "tcc ms", "ratio", "orvanc MiB",
                "tcc MiB");
    // An odd number of rounds has a true middle sample: of 301, the 151st in order.
    const CResult tiny = MeasureSize(orvanc, tcc, 25, 301);
    const CResult usual = MeasureSize(orvanc, tcc, 2'000, 301);
    // The result is dropped, but the mission10000.oc that this writes is needed for the growth
    // below.
    MeasureSize(orvanc, tcc, 10'000, 51);
    const CResult huge = MeasureSize(orvanc, tcc, 100'000, 15);
    const double growth =
        MeasureRatio(CompileMission(orvanc, "-w-", 100'000), CompileMission(orvanc, "-w-", 10'000), 15);
    const double warnings = MeasureWarnings(orvanc, 2'000, 101);
    const double overloads = MeasureWork(orvanc, "overloads", WriteOverloads, 5'000, 51);
    const double nesting = MeasureWork(orvanc, "nesting", WriteNestedBlocks, 2'000, 101);

    std::printf("\n%-50s %8s %8s\n", "target", "measured", "at most");
    PrintTarget("25 lines, against tcc", tiny.GetRatio(), 1.0);
    PrintTarget("2,000 lines, against tcc", usual.GetRatio(), 2.0);
    PrintTarget("2,000 lines, MiB", usual.m_Memory, 8);
    PrintTarget("100,000 lines, against tcc", huge.GetRatio(), 4.5);
    PrintTarget("100,000 lines, MiB", huge.m_Memory, 160);
    // Ten times the lines may take at most 10.5 times as long, so growth has to stay close to
    // linear.
    PrintTarget("100,000 lines, against 10,000", growth, 10.5);
    PrintTarget("2,000 lines and 20,000 texts, against no warnings", warnings, 4);
    PrintTarget("5,000 overloads of one function, ms", overloads, 30);
    PrintTarget("2,000 nested blocks, ms", nesting, 10);
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: orvanc_bench ORVANC TCC DIRECTORY\n");
        return 2;
    }
    // Rows come out as they are measured, even into a pipe. This has to come before the first
    // output.
    std::setvbuf(stdout, nullptr, _IOLBF, BUFSIZ);
    try {
        // Made absolute before current_path changes what a relative path means. PATH is not
        // searched, so a bare name means a file in the starting directory.
        const std::string orvanc = fs::absolute(argv[1]);
        const std::string tcc = fs::absolute(argv[2]);
        fs::create_directories(argv[3]);
        fs::current_path(argv[3]);
        RunBenchmark(orvanc, tcc);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "orvanc_bench: %s\n", error.what());
        return EXIT_FAILURE;
    }
}
