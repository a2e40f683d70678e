// A test program that ends while its tests still run, as a stray exit(0)
// from the frame would make it, must not pass for a successful run. The
// guard is armed only from the start of the test run to its end: a run that
// only lists the tests or prints the help ends without running any, and
// that is no failure.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "GameTesting.h"

namespace {

bool testsRunning = false;
bool exitExpected = false;

struct TestRun : testing::EmptyTestEventListener {
    void OnTestProgramStart(const testing::UnitTest&) override { testsRunning = true; }
    void OnTestProgramEnd(const testing::UnitTest&) override { testsRunning = false; }
};

const bool installed = [] {
    testing::UnitTest::GetInstance()->listeners().Append(new TestRun);
    std::atexit([] {
        if (!testsRunning || exitExpected) return;
        std::fputs("\nthe process ended in the middle of a test\n", stderr);
        _exit(1);
    });
    return true;
}();

}  // namespace

void GameTesting::expectExit() { exitExpected = true; }

// A stray exit in the middle of a test. Disabled: run on its own by
// tests/support/check-test-programs.sh, which expects it to fail the run.
TEST(ExitGuard, DISABLED_StrayExitFailsTheRun) { std::exit(0); }
