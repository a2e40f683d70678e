// A test program that ends while its tests still run, as a stray exit(0)
// from the frame would make it, must not pass for a successful run.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "GameTesting.h"

namespace {

bool testsEnded = false;
bool exitExpected = false;

struct EndOfTests : testing::EmptyTestEventListener {
    void OnTestProgramEnd(const testing::UnitTest&) override { testsEnded = true; }
};

const bool installed = [] {
    testing::UnitTest::GetInstance()->listeners().Append(new EndOfTests);
    std::atexit([] {
        if (testsEnded || exitExpected) return;
        std::fputs("\nthe process ended in the middle of a test\n", stderr);
        _exit(1);
    });
    return true;
}();

}  // namespace

void GameTesting::expectExit() { exitExpected = true; }
