// The frame of a build tool that writes one file per entry of a readable
// source's "templates" list into a folder: arguments, reading and reporting.
#pragma once

#include <nlohmann/json.hpp>

#include <cstdio>
#include <fstream>
#include <functional>
#include <stdexcept>
#include <string>

namespace tools {

// Runs the tool: 0 when every entry was written, 1 after a failure's
// message, 2 after the usage line for wrong arguments.
inline int RunTemplateTool(int argc, char** argv, const char* tool,
                           const std::function<void(const nlohmann::json& entry, const std::string& folder)>& write) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <source.json> <output folder>\n", tool);
        return 2;
    }
    try {
        std::ifstream in(argv[1]);
        if (!in) throw std::runtime_error(std::string("cannot read ") + argv[1]);
        const nlohmann::json source = nlohmann::json::parse(in);
        if (!source.contains("templates") || !source["templates"].is_array()) {
            throw std::runtime_error("no \"templates\" list");
        }
        for (const nlohmann::json& entry : source["templates"]) write(entry, argv[2]);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s: %s\n", tool, error.what());
        return 1;
    }
    return 0;
}

} // namespace tools
