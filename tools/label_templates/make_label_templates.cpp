// Build tool: writes the shipped wire-label templates from their readable
// source through the program's own template writer, one file per entry.
// Usage: make_label_templates <label_templates.json> <output folder>

#include "app/output/label_template_file.h"

#include "tools/common/template_tool.h"

#include <nlohmann/json.hpp>

#include <stdexcept>
#include <string>

namespace {

using nlohmann::json;

// Turns each source entry into one page record and writes it to a file named after the entry.
// writeTemplate is the callback main hands to the shared template tool: it checks the name, has
// pageOf fill the page through the kFields table, and only then builds the record and writes it.
// Errors found here are thrown as std::runtime_error, so an entry with a bad setting writes no
// file.
std::runtime_error failure(const std::string& what) { return std::runtime_error(what); }

// Ties a source key to the member it fills, so one loop in pageOf can check and store the whole
// page. A new setting needs a row in the table below and a value in every source entry.
struct LengthField {
    const char* key;
    int32_t LabelDocument::*field;
};

// Every value of a page, by the name the source gives it; all are required.
constexpr LengthField kFields[] = {
    {"page width", &LabelDocument::pageWidth},     {"page height", &LabelDocument::pageHeight},
    {"orientation", &LabelDocument::orientation},  {"left margin", &LabelDocument::leftMargin},
    {"right margin", &LabelDocument::rightMargin}, {"top margin", &LabelDocument::topMargin},
    {"bottom margin", &LabelDocument::bottomMargin}, {"label width", &LabelDocument::labelWidth},
    {"label height", &LabelDocument::labelHeight}, {"column space", &LabelDocument::columnSpace},
    {"row space", &LabelDocument::rowSpace},       {"top tape", &LabelDocument::topTape},
    {"bottom tape", &LabelDocument::bottomTape},   {"left tape", &LabelDocument::leftTape},
    {"right tape", &LabelDocument::rightTape},
};

LabelDocument pageOf(const json& entry, const std::string& name) {
    LabelDocument page{};
    for (const LengthField& length : kFields) {
        // The key is looked up before it is indexed, because operator[] on a const json object
        // requires the key to exist. Values such as 12.0 or "12" are refused as well.
        if (!entry.contains(length.key) || !entry[length.key].is_number_integer()) {
            throw failure(name + ": \"" + length.key + "\" must be a whole number");
        }
        page.*length.field = entry[length.key].get<int32_t>();
    }
    // The loop has proved that all 15 fields are there, and the caller that the name is: 15 + 1 =
    // 16 keys. A higher count can only mean a key that no row knows, such as a misspelt extra.
    if (entry.size() != std::size(kFields) + 1) throw failure(name + ": a setting is unknown");
    return page;
}

void writeTemplate(const json& entry, const std::string& folder) {
    if (!entry.is_object() || !entry.contains("name") || !entry["name"].is_string()) {
        throw failure("every template gives its \"name\"");
    }
    const std::string name = entry["name"].get<std::string>();
    const LabelDocument record = output::LabelTemplateRecord(pageOf(entry, name), name);
    const std::string path = folder + "/" + name + ".twt";
    if (output::WriteLabelTemplateFile(path, record) != 0) throw failure("cannot write " + path);
}

} // namespace

int main(int argc, char** argv) { return tools::RunTemplateTool(argc, argv, "make_label_templates", writeTemplate); }
