// Any bytes either read as a saved game or are refused with a FormatError. A saved game
// that was read writes out and reads back as the same game. The one-pass reader gives what
// the graph reader gives, or leaves the bytes to it.

#include "save/nrbf.hpp"
#include "save/nrbf_save_readers.hpp"
#include "save/save_data_json.hpp"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>

namespace {

[[noreturn]] void Fault(const char* what) {
    std::fputs(what, stderr);
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::optional<ww::SaveData> fast = ww::nrbf::ReadSaveDataInOnePass({data, size});
    ww::SaveData save;
    try {
        save = ww::nrbf::ReadSaveDataByGraph({data, size}, nullptr);
    } catch (const ww::nrbf::FormatError&) {
        if (fast) Fault("the one-pass reader read a file that the graph reader refuses\n");
        return 0;
    }
    if (fast && (ww::ToJson(*fast) != ww::ToJson(save) ||
                 ww::nrbf::WriteSaveData(*fast) != ww::nrbf::WriteSaveData(save)))
        Fault("the one-pass reader read a file otherwise than the graph reader\n");
    const ww::SaveData again = ww::nrbf::ReadSaveData(ww::nrbf::WriteSaveData(save));
    if (ww::ToJson(again) != ww::ToJson(save))
        Fault("a saved game read from the input does not survive writing and reading\n");
    return 0;
}
