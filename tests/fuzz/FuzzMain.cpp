// The libFuzzer entry of one board side's fuzzer, key_event_fuzzer_<side>,
// built once per side on that side's core (see CMakeLists.txt).
//
// An input belongs to the side its first byte picks, the same in this
// fuzzer as in the replay test fuzz_corpus_<side>, so that whatever a side's
// fuzzer finds replays on that side. The mutator therefore keeps the first
// byte on this side and mutates only the events; an input of another side
// (say one given by hand) is not run and not added to the corpus.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "Board.h"
#include "KeyEventFuzz.h"

namespace {

constexpr int side = static_cast<int>(Board::boardSize);
// The first byte of this side's seeds.
constexpr std::uint8_t sideByte = side - 5;
static_assert(KeyEventFuzz::sideOfInput(sideByte) == side);

}  // namespace

// libFuzzer's own mutation, for the custom mutator to call.
extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                               unsigned int /*seed*/) {
    if (maxSize == 0) return 0;
    if (size == 0 || KeyEventFuzz::sideOfInput(data[0]) != side) data[0] = sideByte;
    if (maxSize == 1) return 1;
    return 1 + LLVMFuzzerMutate(data + 1, size == 0 ? 0 : size - 1, maxSize - 1);
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    if (KeyEventFuzz::sideOfInput(data[0]) != side) {
        std::fprintf(stderr, "key event fuzzer of side %d: the input is of side %d, not run\n", side,
                     KeyEventFuzz::sideOfInput(data[0]));
        return -1;
    }
    const std::string failure = KeyEventFuzz::check(data + 1, size - 1);
    if (!failure.empty()) {
        std::fprintf(stderr, "\nkey event fuzzer: a property is broken\n%s\n", failure.c_str());
        std::abort();
    }
    return 0;
}
