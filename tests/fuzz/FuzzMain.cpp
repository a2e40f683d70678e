// The libFuzzer entry. The six board sides' cores are compiled into this one
// program, each with its namespaces renamed (see CMakeLists.txt), so that the
// input's first byte can pick the side.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "KeyEventFuzz.h"

#define TESSARY_FUZZ_SIDE(side) \
    namespace KeyEventFuzz_side##side { \
    std::string check(const std::uint8_t* data, std::size_t size); \
    }
TESSARY_FUZZ_SIDE(5)
TESSARY_FUZZ_SIDE(6)
TESSARY_FUZZ_SIDE(7)
TESSARY_FUZZ_SIDE(8)
TESSARY_FUZZ_SIDE(9)
TESSARY_FUZZ_SIDE(10)
#undef TESSARY_FUZZ_SIDE

namespace {

using Check = std::string (*)(const std::uint8_t*, std::size_t);

// Indexed by the first byte modulo 6: sides 5 to 10.
static_assert(KeyEventFuzz::sideOfInput(0) == 5 && KeyEventFuzz::sideOfInput(11) == 10);
constexpr Check bySide[6] = {KeyEventFuzz_side5::check, KeyEventFuzz_side6::check, KeyEventFuzz_side7::check,
                             KeyEventFuzz_side8::check, KeyEventFuzz_side9::check, KeyEventFuzz_side10::check};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::string failure = bySide[data[0] % 6](data + 1, size - 1);
    if (!failure.empty()) {
        std::fprintf(stderr, "\nkey event fuzzer: a property is broken\n%s\n", failure.c_str());
        std::abort();
    }
    return 0;
}
