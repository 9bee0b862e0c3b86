// wildwend-save: look into, check and write save files, through the saved game's JSON form.
//   wildwend-save dump FILE         prints the save as JSON
//   wildwend-save write JSON FILE   writes a save file (atomically) from the JSON form
//   wildwend-save check FILE        "ok" and a summary, or why the file cannot be loaded (exit 1)

#include "save/nrbf.hpp"
#include "save/save_data_json.hpp"
#include "view/folder_file_store.hpp"

#include <CLI/CLI.hpp>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Exit code for a file that cannot be read, understood or written; a wrong command line gives
// kBadArguments instead.
constexpr int kFailed = 1;
constexpr int kBadArguments = 2;

// Carries a finished message that already names the file. It does not derive from std::exception,
// so one thrown by ReadBytes passes through the handlers in ReadSave without getting the path a
// second time.
struct Failure {
    std::string message;
};

std::vector<uint8_t> ReadBytes(const fs::path& path) {
    std::error_code ec;
    // With an error code passed in, a failed lookup returns false instead of throwing, so it too
    // is reported as a missing file.
    if (!fs::exists(path, ec)) throw Failure{path.string() + ": no such file"};
    // Turns folders away early, since on Linux opening one as a stream can succeed and only
    // reading it fails.
    if (!fs::is_regular_file(path, ec)) throw Failure{path.string() + ": not a regular file"};
    std::ifstream in(path, std::ios::binary);
    if (!in) throw Failure{path.string() + ": cannot be opened"};
    // The extra parentheses around the first iterator keep this from being parsed as a function
    // declaration. Stream buffer iterators take every byte as it is, with no whitespace skipped.
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) throw Failure{path.string() + ": cannot be read"};
    return bytes;
}

ww::SaveData ReadSave(const fs::path& path) {
    try {
        // Too large a file is refused before it is read into memory.
        std::error_code ec;
        // When the size cannot be had, as for a missing file, the check is skipped and ReadBytes
        // gives the reason.
        if (const auto size = fs::file_size(path, ec); !ec) ww::nrbf::CheckFileSize(size);
        std::vector<uint8_t> bytes = ReadBytes(path);
        std::vector<std::string> dropped;
        ww::SaveData save = ww::nrbf::ReadSaveData(bytes, &dropped);
        // Dropped items do not fail the load. The warnings go to stderr, so the JSON that dump
        // prints on stdout stays parseable.
        for (const std::string& line : dropped)
            std::cerr << "wildwend-save: warning: " << path.string() << ": " << line << "\n";
        return save;
    } catch (const ww::nrbf::FormatError& e) {
        throw Failure{path.string() + ": byte offset " + std::to_string(e.offset()) + ": " + e.reason()};
    } catch (const std::exception& e) {
        throw Failure{path.string() + ": " + e.what()};
    }
}

// Text in a save file need not be valid UTF-8; JSON must be. Such bytes are shown replaced, with a warning.
std::string Pretty(const nlohmann::ordered_json& json) {
    try {
        // The strict form throws type_error at the first invalid UTF-8 sequence.
        return json.dump(2);
    } catch (const nlohmann::json::type_error&) {
        std::cerr << "wildwend-save: warning: some text is not valid UTF-8 and is shown with replacement "
                     "characters\n";
        // Same two-space indent as above; false leaves valid non-ASCII text unescaped.
        return json.dump(2, ' ', false, nlohmann::json::error_handler_t::replace);
    }
}

// Keeps a missing list apart from an empty one: null gives "no", an empty list gives "0".
template <class T> std::string CountOf(const ww::ListPtr<T>& list) {
    return list ? std::to_string(list->Count()) : "no";
}

std::string Summary(const ww::SaveData& s) {
    // Slots can be null, so only filled ones are counted: four slots with two null give 2. A
    // missing list also gives 0 here, not "no".
    int jobs = 0;
    if (s.Jobs)
        for (const auto& j : *s.Jobs)
            jobs += j ? 1 : 0;
    int completed = 0;
    if (s.CollectionStatuses)
        for (const auto& c : *s.CollectionStatuses)
            completed += c && c->IsCompleted ? 1 : 0;
    return CountOf(s.UnlockedDestinationIDs) + " destinations unlocked, at " +
           s.LastDestinationID.value_or("(none)") + ", " + std::to_string(s._wallet) + " coins, " +
           CountOf(s.AnimalKnowledges) + " animals met, " + CountOf(s.FoodsPlaced) + " foods placed, " +
           std::to_string(jobs) + " jobs, " + CountOf(s.Settings) + " settings, " + CountOf(s.Incenses) +
           " incense, " + CountOf(s.PromoTimers) + " promotion timers, " + CountOf(s.CollectionStatuses) +
           " collections (" + std::to_string(completed) + " completed)" + (s.IsNew ? ", new" : "");
}

int Dump(const fs::path& file) {
    // The save is loaded and converted before anything is printed, so a failed load leaves stdout
    // empty.
    std::cout << Pretty(ww::ToJson(ReadSave(file))) << "\n";
    return 0;
}

int Check(const fs::path& file) {
    ww::SaveData save = ReadSave(file);
    std::cout << "ok: " << Summary(save) << "\n";
    return 0;
}

// Everything is read, parsed and encoded in memory before the target is touched, so bad JSON
// leaves an existing save as it was.
int Write(const fs::path& jsonFile, const fs::path& target) {
    std::vector<uint8_t> text = ReadBytes(jsonFile);
    nlohmann::ordered_json json;
    try {
        json = nlohmann::ordered_json::parse(text.begin(), text.end());
    } catch (const nlohmann::json::parse_error& e) {
        throw Failure{jsonFile.string() + ": not JSON: " + e.what()};
    }
    ww::SaveData save;
    try {
        save = ww::FromJson(json);
    } catch (const ww::SaveJsonError& e) {
        throw Failure{jsonFile.string() + ": " + e.what()};
    }
    const std::vector<uint8_t> bytes = ww::nrbf::WriteSaveData(save);

    // A bare name such as "my.save" has an empty parent path, which becomes "."; "saves/my.save"
    // gives "saves".
    fs::path folder = target.parent_path().empty() ? fs::path(".") : target.parent_path();
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) throw Failure{folder.string() + ": no such folder"};
    if (fs::is_directory(target, ec)) throw Failure{target.string() + ": is a folder"};
    // The store is opened on the folder and given just the file name, hence the split of the
    // target path.
    ww::view::FolderFileStore store(folder);
    std::string error;
    if (!store.Write(target.filename().string(), bytes, &error))
        throw Failure{target.string() + ": " + error};
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    CLI::App app{"Looks into, checks and writes Wildwend save files through their JSON form."};
    // Exactly one subcommand is required, which lets main treat "neither dump nor write" as check.
    app.require_subcommand(1);

    std::string dumpFile, checkFile, jsonFile, writeFile;
    CLI::App* dump = app.add_subcommand("dump", "Print a save file as JSON");
    dump->add_option("FILE", dumpFile, "The save file")->required();
    CLI::App* write = app.add_subcommand("write", "Write a save file from its JSON form");
    // Positionals are filled in the order they are added, so JSON must stay before FILE.
    write->add_option("JSON", jsonFile, "The JSON form")->required();
    write->add_option("FILE", writeFile, "The save file to write (replaced atomically)")->required();
    CLI::App* check = app.add_subcommand("check", "Say whether a save file loads, and why not");
    check->add_option("FILE", checkFile, "The save file")->required();

    try {
        app.parse(argc, argv);
    } catch (const CLI::Success& e) {
        return app.exit(e);
    } catch (const CLI::ParseError& e) {
        // Called for the message it prints; CLI11's own exit code is dropped in favour of
        // kBadArguments.
        app.exit(e);
        std::cerr << app.help();
        return kBadArguments;
    }

    try {
        // A subcommand converts to true once it has been parsed.
        if (*dump) return Dump(dumpFile);
        if (*write) return Write(jsonFile, writeFile);
        return Check(checkFile);
    } catch (const Failure& f) {
        std::cerr << "wildwend-save: " << f.message << "\n";
        return kFailed;
    }
}
