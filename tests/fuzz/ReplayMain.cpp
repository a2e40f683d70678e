// Replays fuzz inputs through the key-event checks of this build's board
// side: every file of the folders given (or the files given) whose side byte
// picks this side. Fails, naming the file, on the first broken property.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "Board.h"
#include "KeyEventFuzz.h"

namespace fs = std::filesystem;

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s CORPUS_FOLDER_OR_FILE...\n", argv[0]);
        return 2;
    }
    std::vector<fs::path> inputs;
    for (int k = 1; k < argc; ++k) {
        const fs::path arg = argv[k];
        if (fs::is_directory(arg)) {
            for (const auto& entry : fs::directory_iterator(arg))
                if (entry.is_regular_file()) inputs.push_back(entry.path());
        } else if (fs::is_regular_file(arg)) {
            inputs.push_back(arg);
        } else {
            std::fprintf(stderr, "replay: %s is neither a folder nor a file\n", arg.c_str());
            return 2;
        }
    }
    int replayed = 0;
    for (const fs::path& path : inputs) {
        std::ifstream in(path, std::ios::binary);
        const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        if (bytes.empty() || KeyEventFuzz::sideOfInput(bytes[0]) != Board::boardSize) continue;
        const std::string failure = KeyEventFuzz::check(bytes.data() + 1, bytes.size() - 1);
        if (!failure.empty()) {
            std::fprintf(stderr, "replay: the input %s breaks a property\n%s\n", path.c_str(), failure.c_str());
            return 1;
        }
        ++replayed;
    }
    if (replayed == 0) {
        std::fprintf(stderr, "replay: no input of side %d among %zu files\n", static_cast<int>(Board::boardSize),
                     inputs.size());
        return 1;
    }
    std::printf("replay: %d inputs of side %d hold every property\n", replayed, static_cast<int>(Board::boardSize));
    return 0;
}
