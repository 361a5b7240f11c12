// Build tool: writes the shipped project templates from their readable
// source through the program's own template writer, each the built-in
// defaults with the settings its entry names.
// Usage: make_project_templates <project_templates.json> <output folder>

#include "app/projects/project_template_file.h"

#include "tools/common/template_tool.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <map>
#include <stdexcept>
#include <string>

namespace {

using nlohmann::json;

std::runtime_error failure(const std::string& what) { return std::runtime_error(what); }

using Setter = std::function<void(ProjectTemplateGrid&, const json&)>;

// Field is deduced from the member pointer, so one template serves integer members of different
// widths. The returned function keeps the pointer and applies it to whichever grid it is given.
template <typename Field>
Setter integer(Field ProjectTemplateGrid::*field) {
    return [field](ProjectTemplateGrid& grid, const json& value) {
        // get() would convert a fraction or a boolean without complaint, so the type is tested
        // first; 2.0 is refused too.
        if (!value.is_number_integer()) throw failure("a whole number was expected");
        grid.*field = value.get<Field>();
    };
}

// Unlike integer(), this takes whole numbers and fractions alike, so both 10 and 10.5 are valid.
Setter spacing(float ProjectTemplateGrid::*field) {
    return [field](ProjectTemplateGrid& grid, const json& value) {
        if (!value.is_number()) throw failure("a number was expected");
        grid.*field = value.get<float>();
    };
}

// The settings an entry may name, by the name it gives them.
const std::map<std::string, Setter>& settings() {
    static const std::map<std::string, Setter> byName = {
        {"rungs", integer(&ProjectTemplateGrid::rungs)},
        {"columns", integer(&ProjectTemplateGrid::columns)},
        {"rung numbers", integer(&ProjectTemplateGrid::rungNumbers)},
        {"text layout", integer(&ProjectTemplateGrid::textLayout)},
        {"power type", integer(&ProjectTemplateGrid::powerType)},
        {"horizontal spacing", spacing(&ProjectTemplateGrid::horizontalSpacing)},
        {"vertical spacing", spacing(&ProjectTemplateGrid::verticalSpacing)},
    };
    return byName;
}

// Starts from the defaults and overwrites only the settings the entry names. The file is written
// after the last setting has been applied, so an entry that fails earlier writes nothing.
void writeTemplate(const json& entry, const std::string& folder) {
    // The order matters: indexing a const JSON object with a missing key is undefined, so
    // contains() must come before entry["file"].
    if (!entry.is_object() || !entry.contains("file") || !entry["file"].is_string()) {
        throw failure("every template names its \"file\"");
    }
    const std::string file = entry["file"].get<std::string>();
    ProjectTemplate record = projects::ProjectTemplateDefaults();
    for (const auto& [name, value] : entry.items()) {
        if (name == "file") continue;
        const auto setter = settings().find(name);
        if (setter == settings().end()) throw failure(file + ": unknown setting \"" + name + "\"");
        try {
            setter->second(record.grid, value);
        } catch (const json::exception&) {
            throw failure(file + ": \"" + name + "\" is out of range");
        } catch (const std::runtime_error& error) {
            // A setter knows neither the file nor the setting, so both are put in front of its
            // message here.
            throw failure(file + ": \"" + name + "\": " + error.what());
        }
    }
    if (projects::WriteProjectTemplateFile(folder + "/" + file, record) != 0) {
        throw failure("cannot write " + folder + "/" + file);
    }
}

} // namespace

int main(int argc, char** argv) { return tools::RunTemplateTool(argc, argv, "make_project_templates", writeTemplate); }
