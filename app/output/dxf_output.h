// The DXF writer's output: group code and value pairs in memory, handles
// counted up as they are given out, and the handles later sections refer to.
#pragma once

#include "app/output/cad_entities.h"
#include "app/output/dxf_format.h"

#include <QString>

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace output {

class DxfOutput {
public:
    explicit DxfOutput(const DxfVersion& version) : m_version(version) {}

    const DxfVersion& version() const { return m_version; }
    void pair(int32_t code, std::string_view value);
    void text(int32_t code, const QString& value) { pair(code, EncodeDxfText(value)); }
    void number(int32_t code, double value) { pair(code, FormatDxfNumber(value)); }
    void integer(int32_t code, int64_t value) { pair(code, std::to_string(value)); }
    // x, y and z 0 at code, code + 10, code + 20.
    void point(int32_t code, CadPoint p);
    // Groups written only to versions with handles: a fresh handle (code 5)
    // with its owner (330), and subclass markers (100).
    std::string handle(std::string_view owner);
    void subclass(std::string_view marker);
    std::string nextHandle();
    uint64_t handleSeed() const { return m_nextHandle; }

    std::string& bytes() { return m_bytes; }

    // Handles given out before the sections that use them are written.
    std::map<QString, std::string> blockRecords;  // by upper-case block name
    std::map<QString, std::string> imageDefinitions;
    std::string rootDictionary;
    std::string imageDictionary;

private:
    const DxfVersion& m_version;
    std::string m_bytes;
    uint64_t m_nextHandle = 1;
};

class CadDocument;

// One entity of the document, owned by the block record handle (model space
// or a block); a filled shape is preceded by its solid HATCH.
void WriteDxfEntity(DxfOutput& out, const CadDocument& document, const CadEntity& entity, const std::string& owner);

} // namespace output
