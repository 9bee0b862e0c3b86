#pragma once

// Scene and template files (docs/content-format.md) turned into objects. A bad file is refused
// with a ContentError naming the file, the object path and the reason; nothing is half-loaded.

#include "view/registry.hpp"
#include "view/scene.hpp"

#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>

namespace ww::view {

class ContentError : public std::runtime_error {
public:
    ContentError(std::string file, std::string where, std::string reason);
    const std::string& file() const { return file_; }
    const std::string& where() const { return where_; } // object path or JSON path
    const std::string& reason() const { return reason_; }

private:
    std::string file_, where_, reason_;
};

// Parses a content file's text; a syntax error (with line and column) or a key given twice is a
// ContentError. Every content reader should parse through it.
nlohmann::json ParseContentJson(const std::string& text, const std::string& file);

// A content file's whole text. A file that is missing, is a folder, is larger than any content
// file could be or is not text at all (it starts with a NUL byte) is a ContentError saying so.
std::string ReadContentFile(const std::filesystem::path& file);
// Why `text` cannot be a content file's text (it starts with a NUL byte), or nothing.
std::optional<std::string> NotContentText(const std::string& text);

std::unique_ptr<Scene> LoadSceneFile(const std::filesystem::path& file, const Registry& registry);
std::unique_ptr<Scene> LoadScene(const nlohmann::json& scene, const std::string& file,
                                 const Registry& registry);
// One object tree (a template, or a scene's root); `where` prefixes error paths.
std::unique_ptr<Object> LoadObjectTree(const nlohmann::json& object, const std::string& file,
                                       const std::string& where, const Registry& registry);

} // namespace ww::view
