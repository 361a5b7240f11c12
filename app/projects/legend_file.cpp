// Loading a legend file into the engine, and the legend editor's reader and writer.

#include "app/projects/legend_file.h"

#include "app/base/app_message_box.h"
#include "app/base/file_helpers.h"
#include "app/base/file_io.h"
#include "app/base/local_path.h"
#include "app/base/picture_files.h"
#include "app/base/scratch_picture.h"
#include "app/projects/legend_files.h"
#include "platform/kernel/errors.h"
#include "platform/text/cp1252.h"

namespace projects {
namespace {

namespace kernel = platform::kernel;
using platform::user::MB_ICONASTERISK;
using platform::user::MB_ICONEXCLAMATION;

// Far beyond nine pictures of any size a legend shows.
constexpr int64_t kLongestLegendFile = int64_t{512} << 20;

// A legend file's bytes, or the error that stopped the read and whether it
// came while opening the file or reading its header.
struct LegendFileRead {
    int32_t error = 0;
    // Starts true so that a failed open counts as a header error; it turns false once the header
    // has been read.
    bool inHeader = true;
    // Header included, so the parser sees the file from its first byte.
    std::string bytes;
};

// Grows the buffer first and reads straight into the new part. After a failed read the added bytes
// stay in the buffer, so callers must check the error before using it.
int32_t appendBytes(kernel::FileHandle file, std::string& bytes, int64_t count) {
    const size_t start = bytes.size();
    bytes.resize(start + static_cast<size_t>(count));
    return kernel::readFile(file, bytes.data() + start, count);
}

LegendFileRead readLegendBytes(kernel::ScopedFile& file, const QString& path) {
    LegendFileRead read;
    read.error = file.open(shell::localPath(path), kernel::FileMode::Read, kernel::FileLock::Shared);
    if (read.error == 0) read.error = appendBytes(file.handle(), read.bytes, sizeof(FileKindHeader));
    if (read.error != 0) return read;
    // From here on an error is final: readLegendWithRetries offers Retry only while this is true.
    read.inHeader = false;
    // The position is just behind the header, so this counts only what has not been read yet.
    const int64_t rest = kernel::fileLength(file.handle()) - kernel::filePosition(file.handle());
    // An oversized file is turned away before the buffer grows, and is reported as out of memory.
    read.error = rest > kLongestLegendFile ? kernel::kOutOfMemory : appendBytes(file.handle(), read.bytes, rest);
    return read;
}

QString notALegendFileText(const QString& path) {
    return "The file '" + path + "' is not a legend file and cannot be loaded.";
}

const char kNewerVersionText[] =
    "The file you are trying to load was created with a version of The Trellisande that is newer then the one "
    "you are currently running. You will need to get a more recent version of The Trellisande before you can "
    "load this file.";

QString headerErrorText(int32_t error, const QString& path) {
    if (error == 68 || error == 71) return "The drive specified for the legend file is not ready.";
    if (error == kernel::kPathFileAccessError || error == kernel::kPathNotFound) {
        return "The path specified for the legend file is not valid.";
    }
    return "The following error has occured while trying to load the legend file " + path.toUpper() + ":     " +
           shell::CrLf2 + shell::ErrorDescription(error);
}

void reportAccessError(int32_t error, const QString& path) {
    shell::AppMsgBox("An unknown error has occured while accessing the file " + path.toUpper() + ". Error Code -" +
                         QString::number(error),
                     MB_ICONEXCLAMATION);
}

// Reads the file, asking Retry or Cancel while it cannot be opened or its
// header read: the bytes, or none after Cancel or a later error (told).
std::optional<std::string> readLegendWithRetries(kernel::ScopedFile& file, const QString& path) {
    for (;;) {
        // Each round opens the file again and fills a fresh result, so nothing from a failed
        // attempt is kept. On success the file stays open in the caller's object for the pictures
        // to be read later.
        LegendFileRead read = readLegendBytes(file, path);
        if (read.error == 0) return std::move(read.bytes);
        if (!read.inHeader) {
            reportAccessError(read.error, path);
            return std::nullopt;
        }
        const int32_t answer =
            shell::AppMsgBox(headerErrorText(read.error, path), platform::user::MB_RETRYCANCEL | MB_ICONEXCLAMATION);
        if (answer != platform::user::IDRETRY) return std::nullopt;
    }
}

// Sizes the three legend tables before filling them. The engine counts entries from 1 while the
// vectors count from 0, hence n + 1 in each call.
void storeInEngine(const LegendContents& contents) {
    SIZELEGENDOBJECTARRAY(static_cast<int32_t>(contents.objects.size()));
    SIZELEGENDTEXTARRAY(static_cast<int32_t>(contents.texts.size()));
    SIZELEGENDFONTTABLEARRAY(static_cast<int32_t>(contents.fontNames.size()));
    for (size_t n = 0; n < contents.objects.size(); ++n) {
        SETLEGENDOBJECTSTRUCTURE(static_cast<int32_t>(n + 1), &contents.objects[n]);
    }
    for (size_t n = 0; n < contents.texts.size(); ++n) SETLEGENDTEXT(static_cast<int32_t>(n + 1), contents.texts[n].c_str());
    for (size_t n = 0; n < contents.fontNames.size(); ++n) {
        SETLEGENDFONTNAME(static_cast<int32_t>(n + 1), contents.fontNames[n].c_str());
    }
}

// Takes the pictures one after the other from behind the table into their slots.
void loadPictures(kernel::FileHandle file, const LegendParse& parse) {
    // Pictures lie back to back with no gap for an empty slot. With the offset at 400, a 100-byte
    // picture in slot 1 and another in slot 3, slot 1 is read at 400 and slot 3 at 500.
    int64_t offset = parse.picturesOffset;
    for (int32_t slot = 1; slot <= kLegendPictureSlots; ++slot) {
        const std::optional<std::string>& picture = parse.contents.pictures[static_cast<size_t>(slot - 1)];
        if (!picture) continue;
        const auto length = static_cast<int64_t>(picture->size());
        QString picturePath;
        // Seeking for each picture keeps a failed extraction from shifting the ones after it.
        kernel::seekFile(file, offset);
        if (ExtractLegendPicture(file, length, slot, picturePath) == 0) LoadLegendBitmap(slot, picturePath);
        // Advances even when the extraction failed, since the picture still takes up its bytes in
        // the file.
        offset += length;
    }
}

// The text a text box's p8 names in the file's texts; "" for none.
QString textOfBox(const DrawingObject& box, const LegendContents& contents) {
    // p8 counts from 1: with two texts, 2 picks texts[1], while 0 or 3 gives an empty text.
    const int32_t number = box.values[7];
    if (number < 1 || number > static_cast<int32_t>(contents.texts.size())) return {};
    return platform::text::fromCp1252(contents.texts[static_cast<size_t>(number - 1)]);
}

LegendEditorState editorStateOf(const LegendContents& contents) {
    LegendEditorState state;
    state.objects = contents.objects;
    for (const DrawingObject& object : contents.objects) {
        // A box without text still adds an empty entry, so the nth text belongs to the nth text
        // box. contentsOfEditorState relies on this pairing when it writes.
        if (object.kind == kLegendTextBox) state.texts.push_back(textOfBox(object, contents));
    }
    for (const std::string& name : contents.fontNames) state.fontNames.push_back(platform::text::fromCp1252(name).trimmed());
    state.sizes = contents.sizes;
    for (size_t slot = 0; slot < contents.pictures.size(); ++slot) {
        if (!contents.pictures[slot]) continue;
        const std::optional<QImage> picture = shell::PictureFromBytes(QByteArray::fromStdString(*contents.pictures[slot]));
        // A picture that cannot be decoded leaves its slot empty and does not fail the whole read.
        if (!picture) continue;
        state.pictures[slot] = shell::BitmapFromPicture(*picture, -1).value_or(BitmapObject{});
    }
    state.pictureRects.fill(PaneRect{kNoPictureBox, kNoPictureBox, kNoPictureBox, kNoPictureBox});
    return state;
}

// The file's contents from the editor's state, renumbering the state's text
// boxes by the texts kept and its picture objects by the pictures held.
LegendContents contentsOfEditorState(LegendEditorState& state) {
    LegendContents contents;
    size_t box = 0;
    int32_t picture = 0;
    // Objects are taken by reference because values[7] is rewritten in the caller's state, and
    // that state is copied into the contents only after the loop.
    for (DrawingObject& object : state.objects) {
        if (object.kind == kLegendTextBox) {
            const QString text = box < state.texts.size() ? state.texts[box] : QString();
            // Counts blank boxes too, otherwise later boxes would take the wrong text.
            ++box;
            if (!text.trimmed().isEmpty()) contents.texts.push_back(platform::text::toCp1252(text));
            // The size just after the push is the text's number counted from 1. Boxes holding "A",
            // blank and "B" get 1, 0 and 2, and only two texts are stored.
            object.values[7] = text.trimmed().isEmpty() ? 0 : static_cast<int32_t>(contents.texts.size());
        } else if (object.kind == kLegendPicture) {
            ++picture;
            std::optional<QImage> image;
            // The nth picture object belongs to slot n. Objects beyond the last slot find no image
            // and get 0 below.
            if (picture <= kLegendPictureSlots) image = shell::BitmapObjectPicture(state.pictures[static_cast<size_t>(picture - 1)]);
            if (image) contents.pictures[static_cast<size_t>(picture - 1)] = shell::WindowsBitmapBytes(*image).toStdString();
            // Unlike texts, pictures keep their slot number: if the first of two has no image, the
            // values become 0 and 2.
            object.values[7] = image ? picture : 0;
        }
    }
    contents.objects = state.objects;
    for (const QString& name : state.fontNames) contents.fontNames.push_back(platform::text::toCp1252(name.trimmed()));
    contents.sizes = state.sizes;
    return contents;
}

int32_t writeWhole(const QString& path, const std::string& bytes) {
    return kernel::replaceFileContents(shell::localPath(path), bytes.data(), static_cast<int64_t>(bytes.size()));
}

} // namespace

// Loads a legend into the engine and tells the user about failures itself. The result starts with
// 0 for success, 4 for a file not found, 1 for a read error, Cancel or damaged contents, 2 for a
// file of another kind and 5 for a newer version; the sizes are set only with 0.
LegendLoadResult LoadLegendFile(const QString& path) {
    const QString trimmed = path.trimmed();
    if (!shell::cFileIO().FileExists(trimmed)) {
        shell::AppMsgBox("The file '" + trimmed + "' could not be found.", MB_ICONEXCLAMATION);
        return {4};
    }
    // Declared here and not inside the reader because loadPictures still needs the open handle
    // after parsing.
    kernel::ScopedFile file;
    const std::optional<std::string> bytes = readLegendWithRetries(file, trimmed);
    if (!bytes) return {1};
    const LegendParse parse = ParseLegendFile(*bytes);
    switch (parse.status) {
    case LegendParseStatus::NotALegendFile:
        shell::AppMsgBox(notALegendFileText(trimmed), MB_ICONEXCLAMATION);
        return {2};
    case LegendParseStatus::NewerVersion:
        shell::AppMsgBox(kNewerVersionText, MB_ICONASTERISK);
        return {5};
    case LegendParseStatus::Damaged:
        reportAccessError(parse.error, trimmed);
        return {1};
    case LegendParseStatus::Read:
        break;
    }
    // Reached only after a complete parse, so a rejected file leaves the engine's legend tables as
    // they were.
    storeInEngine(parse.contents);
    loadPictures(file.handle(), parse);
    const LegendSizes& sizes = parse.contents.sizes;
    return {0, sizes.left, sizes.top, sizes.width, sizes.height};
}

// The editor's counterpart of LoadLegendFile: it tries once, shows no message and returns the
// error text, empty on success. The state is assigned only at the end, so a failure leaves the
// editor's contents unchanged.
QString ReadLegendFile(const QString& path, LegendEditorState& state) {
    const QString trimmed = path.trimmed();
    if (!shell::cFileIO().FileExists(trimmed)) return "The file does not exist.";
    kernel::ScopedFile file;
    const LegendFileRead read = readLegendBytes(file, trimmed);
    if (read.error != 0) return shell::ErrorDescription(read.error);
    const LegendParse parse = ParseLegendFile(read.bytes);
    switch (parse.status) {
    case LegendParseStatus::NotALegendFile:
        return notALegendFileText(trimmed);
    case LegendParseStatus::NewerVersion:
        return kNewerVersionText;
    case LegendParseStatus::Damaged:
        return shell::ErrorDescription(parse.error);
    case LegendParseStatus::Read:
        break;
    }
    state = editorStateOf(parse.contents);
    return {};
}

QString WriteLegendFile(const QString& path, LegendEditorState& state) {
    // Building the contents renumbers the caller's state, and that remains even if the write then
    // fails.
    const std::optional<std::string> bytes = LegendFileBytes(contentsOfEditorState(state));
    // No bytes means the contents could not be put into the file's form; this is reported as an
    // overflow before the target is touched.
    if (!bytes) return shell::ErrorDescription(kernel::kOverflow);
    const int32_t error = writeWhole(path.trimmed(), *bytes);
    return error == 0 ? QString() : shell::ErrorDescription(error);
}

} // namespace projects
