// Turns fuzz input bytes into key events, runs them through the key handler
// from the start state, and checks after every event what must always hold.
//
// Input layout: the first byte picks the board side (5 + byte % 6); the rest
// is a sequence of events, each one opcode byte and, for some opcodes, one
// argument byte:
//   bit 7 of the opcode      the key state: 0 pressed, 1 released
//   bits 6..4 = 0, 1 or 2    a common key, bits 3..0 index commonKeys
//   bits 6..4 = 3            Char of the argument byte
//   bits 6..4 = 4            SpecialKey of the argument byte
//   bits 6..4 = 5            MouseButton of the argument byte
//   bits 6..4 = 6            walk the cursor with arrow presses and releases to
//                            (1 + arg % 16 % N, 1 + arg / 16 % N), then space
//   bits 6..4 = 7            walk to the first free cell from index arg of
//                            cells() on, then space (fills boards quickly)
// The two walks only generate ordinary events; each of them is checked like
// any other. A missing argument byte ends the input.
//
// The checks are compiled into each side's programs, on that side's core:
// the fuzzer key_event_fuzzer_<side> and the replay fuzz_replay_<side>. Each
// runs only the inputs whose first byte picks its own side.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace KeyEventFuzz {

// The board side that an input's first byte picks.
constexpr int sideOfInput(std::uint8_t first) { return 5 + first % 6; }

// Runs the events encoded in data (the bytes after the side byte) on the
// board side of this build. Returns an empty string when every property
// held, else a description of the first broken one with the events leading
// to it.
std::string check(const std::uint8_t* data, std::size_t size);

}  // namespace KeyEventFuzz
