// Any bytes either read as a saved game or are refused with a FormatError. A saved game
// that was read writes out and reads back as the same game.

#include "save/nrbf.hpp"
#include "save/save_data_json.hpp"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    ww::SaveData save;
    try {
        save = ww::nrbf::ReadSaveData({data, size});
    } catch (const ww::nrbf::FormatError&) {
        return 0;
    }
    const ww::SaveData again = ww::nrbf::ReadSaveData(ww::nrbf::WriteSaveData(save));
    if (ww::ToJson(again) != ww::ToJson(save)) {
        std::fputs("a saved game read from the input does not survive writing and reading\n", stderr);
        std::abort();
    }
    return 0;
}
