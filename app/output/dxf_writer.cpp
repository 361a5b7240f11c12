// Writes a CAD document as a DXF file: the header, tables, blocks, entities
// and objects its version knows, built in memory and written in one go.

#include "app/output/dxf_writer.h"

#include "app/base/local_path.h"
#include "app/output/dxf_output.h"
#include "platform/kernel/files.h"


#include <algorithm>
#include <cstdio>
#include <functional>

namespace output {

namespace {

// Builds the file's body in one DxfOutput and puts a header made afterwards in front of it.
// Handles tie the sections together: those of the root dictionary and the images are reserved
// first, the tables note one for each block, and blocks and entities look up their owner there.
// The objects section then writes its definitions under the reserved handles. The order of calls
// in DxfFileBytes therefore matters. Versions without handles pass through the same functions,
// where the handle and subclass groups write nothing.
constexpr const char* kDxfModelSpace = "*Model_Space";
constexpr const char* kDxfPaperSpace = "*Paper_Space";

// A table with its records, each record written by the callback given the
// table's handle.
void writeDxfTable(DxfOutput& out, const char* name, int64_t count,
                   const std::function<void(const std::string& table)>& records) {
    out.pair(0, "TABLE");
    out.pair(2, name);
    // Owner "0" means the table has none above it. The table's own handle becomes the owner of its
    // records.
    const std::string table = out.handle("0");
    out.subclass("AcDbSymbolTable");
    // The count goes out before the records, so the caller must know it beforehand and keep it in
    // step with what the callback writes.
    out.integer(70, count);
    // Called once and before this returns, so callbacks may capture the caller's locals by
    // reference.
    records(table);
    out.pair(0, "ENDTAB");
}

// A table the drawing has no entries of; CAD programs fill in their defaults.
void writeDxfEmptyTable(DxfOutput& out, const char* name) {
    writeDxfTable(out, name, 0, [](const std::string&) {});
}

// Without handles only the type group is left. The new handle is not returned, so a record that
// others refer to has to be started by hand.
void writeDxfRecordStart(DxfOutput& out, const char* type, const std::string& table, const char* subclass) {
    out.pair(0, type);
    out.handle(table);
    out.subclass("AcDbSymbolTableRecord");
    out.subclass(subclass);
}

// The names must match those DxfLineTypeName gives, as entities refer to a line type by its name.
void writeDxfLineTypes(DxfOutput& out) {
    writeDxfTable(out, "LTYPE", 2, [&out](const std::string& table) {
        writeDxfRecordStart(out, "LTYPE", table, "AcDbLinetypeTableRecord");
        out.pair(2, "CONTINUOUS");
        out.integer(70, 0);
        out.pair(3, "Solid line");
        out.integer(72, 65);
        out.integer(73, 0);
        out.number(40, 0);
        writeDxfRecordStart(out, "LTYPE", table, "AcDbLinetypeTableRecord");
        out.pair(2, "DOT");
        out.integer(70, 0);
        out.pair(3, "Dot . . . .");
        out.integer(72, 65);
        out.integer(73, 2);
        out.number(40, 2);
        // A dash of 0 is a dot and a negative one a gap, so the pattern has two elements and a
        // total length of 0 + 2 = 2, as codes 73 and 40 above say.
        for (const double dash : {0.0, -2.0}) {
            out.number(49, dash);
            if (out.version().handles) out.integer(74, 0);
        }
    });
}

// Hidden layers are off (negative colour); the second flag is "locked".
void writeDxfLayers(DxfOutput& out, const CadDocument& document) {
    writeDxfTable(out, "LAYER", static_cast<int64_t>(document.layers().size()), [&out, &document](const std::string& table) {
        for (const CadLayer& layer : document.layers()) {
            writeDxfRecordStart(out, "LAYER", table, "AcDbLayerTableRecord");
            out.text(2, layer.name);
            // The reader tests this same bit, 4, to restore the flag.
            out.integer(70, layer.secondFlag ? 4 : 0);
            // Every layer gets colour 7, and only its sign carries information back to the reader.
            out.integer(62, layer.hidden ? -7 : 7);
            out.pair(6, "CONTINUOUS");
        }
    });
}

// The font name stands as the font file; the flag word and further value
// travel as extended data.
void writeDxfStyles(DxfOutput& out, const CadDocument& document) {
    writeDxfTable(out, "STYLE", static_cast<int64_t>(document.textStyles().size()), [&out, &document](const std::string& table) {
        for (const CadTextStyle& style : document.textStyles()) {
            writeDxfRecordStart(out, "STYLE", table, "AcDbTextStyleTableRecord");
            out.text(2, style.name);
            out.integer(70, 0);
            // A height of 0 means the style fixes none.
            out.number(40, 0);
            out.number(41, 1);
            out.number(50, 0);
            out.integer(71, 0);
            out.number(42, 1);
            out.text(3, style.fontName);
            out.pair(4, "");
            // Opens our extended data; the reader passes over the numbers below unless this name
            // stands before them.
            out.pair(1001, kDxfApplication);
            // The reader tells the two numbers apart by their order alone. A text group before
            // them would make it take the first as a kind.
            out.integer(1070, style.flags);
            out.integer(1070, style.extra);
        }
    });
}

// DXF wants an application registered here before its name may head extended data.
void writeDxfApplications(DxfOutput& out) {
    writeDxfTable(out, "APPID", 2, [&out](const std::string& table) {
        for (const char* name : {"ACAD", kDxfApplication}) {
            writeDxfRecordStart(out, "APPID", table, "AcDbRegAppTableRecord");
            out.pair(2, name);
            out.integer(70, 0);
        }
    });
}

void writeDxfBlockRecords(DxfOutput& out, const CadDocument& document) {
    // Both spaces come first and are listed even for an empty document, as writeDxfBlocks writes a
    // block for each.
    std::vector<QString> names = {QString::fromLatin1(kDxfModelSpace), QString::fromLatin1(kDxfPaperSpace)};
    for (const CadBlock& block : document.blocks()) names.push_back(block.name.toUpper());
    writeDxfTable(out, "BLOCK_RECORD", static_cast<int64_t>(names.size()), [&out, &names](const std::string& table) {
        for (const QString& name : names) {
            out.pair(0, "BLOCK_RECORD");
            // Keeps the handle so that blocks and entities written later can name their owner. The
            // key is in upper case, "*MODEL_SPACE" for the model space, which is how dxfOwner
            // looks it up.
            out.blockRecords[name.toUpper()] = out.handle(table);
            out.subclass("AcDbSymbolTableRecord");
            out.subclass("AcDbBlockTableRecord");
            out.text(2, name);
        }
    });
}

void writeDxfTables(DxfOutput& out, const CadDocument& document) {
    out.pair(0, "SECTION");
    out.pair(2, "TABLES");
    writeDxfEmptyTable(out, "VPORT");
    writeDxfLineTypes(out);
    writeDxfLayers(out, document);
    writeDxfStyles(out, document);
    writeDxfEmptyTable(out, "VIEW");
    writeDxfEmptyTable(out, "UCS");
    writeDxfApplications(out);
    writeDxfEmptyTable(out, "DIMSTYLE");
    // Has to come before the blocks and entities sections, which look up their owners in what this
    // fills.
    if (out.version().handles) writeDxfBlockRecords(out, document);
    out.pair(0, "ENDSEC");
}

// In versions without handles the map stays empty and the result is "0", which DxfOutput::handle
// does not write there anyway.
std::string dxfOwner(const DxfOutput& out, const QString& name) {
    const auto found = out.blockRecords.find(name.toUpper());
    return found == out.blockRecords.end() ? std::string("0") : found->second;
}

// BLOCK and ENDBLK are entities of their own: each takes a fresh handle, and both belong to the
// block's record, as do the entities between them.
void writeDxfBlock(DxfOutput& out, const CadDocument& document, const QString& name, CadPoint base,
                   const std::vector<CadEntity>& entities) {
    const std::string owner = dxfOwner(out, name);
    out.pair(0, "BLOCK");
    out.handle(owner);
    out.subclass("AcDbEntity");
    out.pair(8, "0");
    out.subclass("AcDbBlockBegin");
    out.text(2, name);
    out.integer(70, 0);
    out.point(10, base);
    out.text(3, name);
    out.pair(1, "");
    for (const CadEntity& entity : entities) WriteDxfEntity(out, document, entity, owner);
    out.pair(0, "ENDBLK");
    out.handle(owner);
    out.subclass("AcDbEntity");
    out.pair(8, "0");
    out.subclass("AcDbBlockEnd");
}

void writeDxfBlocks(DxfOutput& out, const CadDocument& document) {
    out.pair(0, "SECTION");
    out.pair(2, "BLOCKS");
    if (out.version().handles) {
        // Both blocks are left empty; the drawing's own entities go into the entities section and
        // are tied to the model space by their owner.
        writeDxfBlock(out, document, QString::fromLatin1(kDxfModelSpace), {}, {});
        writeDxfBlock(out, document, QString::fromLatin1(kDxfPaperSpace), {}, {});
    }
    // Names go out in upper case, the same spelling the block records carry.
    for (const CadBlock& block : document.blocks())
        writeDxfBlock(out, document, block.name.toUpper(), block.basePoint, block.entities);
    out.pair(0, "ENDSEC");
}

void writeDxfEntities(DxfOutput& out, const CadDocument& document) {
    out.pair(0, "SECTION");
    out.pair(2, "ENTITIES");
    const std::string owner = dxfOwner(out, QString::fromLatin1(kDxfModelSpace));
    for (const CadEntity& entity : document.entities()) WriteDxfEntity(out, document, entity, owner);
    out.pair(0, "ENDSEC");
}

// Takes a handle given out earlier, where DxfOutput::handle would draw a new one. The first groups
// are written without asking the version, so this is only for versions with handles.
void writeDxfDictionaryStart(DxfOutput& out, const std::string& handle, const std::string& owner) {
    out.pair(0, "DICTIONARY");
    out.pair(5, handle);
    out.pair(330, owner);
    out.subclass("AcDbDictionary");
    out.integer(281, 1);
}

// The root dictionary with the group dictionary and, where images are
// written, the image dictionary and one definition per image of the table.
void writeDxfObjects(DxfOutput& out, const CadDocument& document) {
    out.pair(0, "SECTION");
    out.pair(2, "OBJECTS");
    // Only the root dictionary and the group dictionary itself use this handle, so it need not be
    // reserved with the others.
    const std::string groups = out.nextHandle();
    writeDxfDictionaryStart(out, out.rootDictionary, "0");
    // Each dictionary entry is a pair, the name at code 3 and then the handle at 350, and the two
    // must stay together.
    out.pair(3, "ACAD_GROUP");
    out.pair(350, groups);
    // An empty handle means that none was reserved, either because the document has no images or
    // because the version does not know them.
    if (!out.imageDictionary.empty()) {
        out.pair(3, "ACAD_IMAGE_DICT");
        out.pair(350, out.imageDictionary);
    }
    writeDxfDictionaryStart(out, groups, out.rootDictionary);
    if (!out.imageDictionary.empty()) {
        writeDxfDictionaryStart(out, out.imageDictionary, out.rootDictionary);
        for (const auto& [name, handle] : out.imageDefinitions) {
            out.text(3, name);
            out.pair(350, handle);
        }
        for (const CadImageEntry& image : document.images()) {
            out.pair(0, "IMAGEDEF");
            // The handle was reserved from this same image list under the same upper-case name;
            // at() would throw if the two loops came apart.
            out.pair(5, out.imageDefinitions.at(image.name.toUpper()));
            out.pair(330, out.imageDictionary);
            out.subclass("AcDbRasterImageDef");
            out.integer(90, 0);
            out.text(1, image.name);
            // An image without pixels has size 0 and is written as 1 x 1, so the definition does
            // not give an empty size.
            out.number(10, std::max(1, image.pixels.width()));
            out.number(20, std::max(1, image.pixels.height()));
            out.number(11, 1);
            out.number(21, 1);
            out.integer(280, 1);
            out.integer(281, 0);
        }
    }
    out.pair(0, "ENDSEC");
}

// Runs before any other handle is given out, so the root dictionary gets handle 1. The reserved
// handles let earlier sections refer to objects that are written last.
void reserveDxfHandles(DxfOutput& out, const CadDocument& document) {
    out.rootDictionary = out.nextHandle();
    // The light polyline flag also stands for images, so a version without it gets no definitions.
    if (!out.version().lightPolylines || document.images().empty()) return;
    out.imageDictionary = out.nextHandle();
    for (const CadImageEntry& image : document.images()) out.imageDefinitions[image.name.toUpper()] = out.nextHandle();
}

// Made last though it stands first in the file, because $HANDSEED has to lie beyond the handles
// given out.
std::string dxfHeader(const DxfVersion& version, uint64_t handleSeed) {
    // An output of its own, which gives out no handles; the seed comes from the body's output.
    DxfOutput out(version);
    out.pair(0, "SECTION");
    out.pair(2, "HEADER");
    out.pair(9, "$ACADVER");
    out.pair(1, version.acadVersion);
    out.pair(9, "$DWGCODEPAGE");
    out.pair(3, "ANSI_1252");
    if (version.handles) {
        char seed[24];
        // Hexadecimal like the handles themselves: a seed of 26 is written as 1A.
        std::snprintf(seed, sizeof seed, "%llX", static_cast<unsigned long long>(handleSeed));
        out.pair(9, "$HANDSEED");
        out.pair(5, seed);
    }
    out.pair(0, "ENDSEC");
    // The section is written empty, between the header and the tables.
    if (version.handles) {
        out.pair(0, "SECTION");
        out.pair(2, "CLASSES");
        out.pair(0, "ENDSEC");
    }
    // bytes() gives a reference, so the move takes the text out of the local output without
    // copying it.
    return std::move(out.bytes());
}

} // namespace

std::optional<std::string> DxfFileBytes(const CadDocument& document, int32_t versionCode) {
    const DxfVersion* version = FindDxfVersion(versionCode);
    if (!version) return std::nullopt;
    DxfOutput out(*version);
    // Must come before the first table, since each table draws handles from the same counter.
    if (version->handles) reserveDxfHandles(out, document);
    writeDxfTables(out, document);
    writeDxfBlocks(out, document);
    writeDxfEntities(out, document);
    if (version->handles) writeDxfObjects(out, document);
    out.pair(0, "EOF");
    // The seed is read only now, when the whole body has drawn its handles.
    return dxfHeader(*version, out.handleSeed()) + out.bytes();
}

int32_t WriteDxfFile(const CadDocument& document, int32_t versionCode, const QString& path) {
    const std::optional<std::string> bytes = DxfFileBytes(document, versionCode);
    // An unknown version code gives -1 before the path is touched; otherwise the result is that of
    // replacing the file.
    if (!bytes) return -1;
    return platform::kernel::replaceFileContents(shell::localPath(path), bytes->data(),
                                                 static_cast<int64_t>(bytes->size()));
}

// DxfOutput's groups.

void DxfOutput::pair(int32_t code, std::string_view value) {
    // Code and value take one line each, so a value must hold no line break. Texts passed through
    // EncodeDxfText have theirs turned into escapes.
    m_bytes += std::to_string(code);
    m_bytes += '\n';
    m_bytes += value;
    m_bytes += '\n';
}

// The point (3, 4) at code 10 gives 10 = 3, 20 = 4 and 30 = 0.
void DxfOutput::point(int32_t code, CadPoint p) {
    number(code, p.x);
    number(code + 10, p.y);
    number(code + 20, 0);
}

std::string DxfOutput::nextHandle() {
    char text[24];
    // Counts up with each call and writes upper-case hexadecimal without leading zeros: the first
    // handle is 1, the tenth A. A 64-bit value needs at most 16 digits.
    std::snprintf(text, sizeof text, "%llX", static_cast<unsigned long long>(m_nextHandle++));
    return text;
}

std::string DxfOutput::handle(std::string_view owner) {
    // Writes nothing and uses up no number, so callers need not ask the version and can still pass
    // the result on as an owner.
    if (!m_version.handles) return "0";
    const std::string handle = nextHandle();
    pair(5, handle);
    pair(330, owner);
    return handle;
}

void DxfOutput::subclass(std::string_view marker) {
    if (m_version.handles) pair(100, marker);
}

} // namespace output
