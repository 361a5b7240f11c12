// Paints the sample ladder of the diagram fixture as the engine paints a whole
// pane and saves the pane's back buffer as a PNG file, in the screen scheme of
// the fixture or, with a scheme name, in that scheme of the colour-scheme file
// (the build's own by default); with --pdf it also prints the cells on a page;
// or, with --symbols, draws every symbol of library and copy-data files onto
// one sheet. With --features the ladder grows the fixture's crossings,
// junctions, transformer, faults and locks; --power then draws it in that
// power state (1 on, 2 tripped: running, powered from its supply points).
//
//   render_diagram OUTPUT.png [--zoom Z] [--outlines] [--snap-grid STEP] [--highlight]
//                  [--features [--power 0..3]] [--scheme NAME [--scheme-file PATH]] [--pdf PAGE.pdf]
//   render_diagram OUTPUT.png --symbols FILE [--symbols FILE ...]

#include "app/base/scheme_file.h"
#include "platform/gdi/device_context.h"
#include "platform/gdi/page.h"
#include "tests/support/diagram_fixture.h"
#include "tests/support/pdf_raster.h"
#include "tools/render_diagram/symbol_sheet.h"

#include <QByteArray>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace {

struct Request {
    std::string output;
    float zoom = 1.0f;
    bool outlines = false;
    int snapStep = 0;
    bool highlight = false;
    bool features = false;
    int power = -1;  // no power state given
    std::string scheme;
    std::string pdf;
    std::string schemeFile = SHIPPED_SCHEME_FILE;
    std::vector<std::string> symbolFiles;
};

std::optional<Request> parse(int argc, char** argv) {
    Request request;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        const bool hasValue = i + 1 < argc;
        if (argument == "--zoom" && hasValue) {
            request.zoom = std::strtof(argv[++i], nullptr);
        } else if (argument == "--snap-grid" && hasValue) {
            request.snapStep = std::atoi(argv[++i]);
        } else if (argument == "--scheme" && hasValue) {
            request.scheme = argv[++i];
        } else if (argument == "--scheme-file" && hasValue) {
            request.schemeFile = argv[++i];
        } else if (argument == "--symbols" && hasValue) {
            request.symbolFiles.push_back(argv[++i]);
        } else if (argument == "--outlines") {
            request.outlines = true;
        } else if (argument == "--highlight") {
            request.highlight = true;
        } else if (argument == "--features") {
            request.features = true;
        } else if (argument == "--power" && hasValue) {
            request.power = std::atoi(argv[++i]);
        } else if (argument == "--pdf" && hasValue) {
            request.pdf = argv[++i];
        } else if (request.output.empty() && argument.rfind("--", 0) != 0) {
            request.output = argument;
        } else {
            return std::nullopt;
        }
    }
    if (request.power >= 0 && !request.features) return std::nullopt;
    if (request.power > 3) return std::nullopt;
    if (request.output.empty() || request.zoom < 0.1f || request.zoom > 1.0f || request.snapStep < 0) {
        return std::nullopt;
    }
    return request;
}

// The named scheme of the file; nothing when the file has no whole record of that name.
std::optional<SchemeInfo> namedScheme(const Request& request) {
    const int32_t record = shell::FindSchemeRecord(request.schemeFile, QString::fromStdString(request.scheme));
    return shell::ReadSchemeRecord(request.schemeFile, record);
}

// A block of two rungs' first two cells with its frame, as a block selection
// shows.
HighlightArea blockSelection(testing_support::DiagramFixture& fixture) {
    const PaneRect first = fixture.symbolBox(3, 1, 1);
    const PaneRect last = fixture.symbolBox(4, 1, 2);
    HighlightArea area{};
    area.set = 1;
    const int32_t rectangle[4] = {first.left, first.top, last.right, last.bottom};
    const int32_t frame[4] = {first.left - 4, first.top - 4, last.right + 4, last.bottom + 4};
    std::copy(rectangle, rectangle + 4, area.areaRects[0]);
    std::copy(frame, frame + 4, area.outlineRects[0]);
    return area;
}

// The cells of the whole grid printed on a page the size of the pane.
bool printCells(testing_support::DiagramFixture& fixture, const std::string& path, int32_t powerState) {
    const auto writer = testing_support::pixelPdfWriter(path, fixture.width(), fixture.height());
    const platform::Handle page = platform::gdi::createPageDC(*writer);
    if (page == 0) return false;
    const int16_t range[4] = {1, fixture.options().rungs, 1, fixture.options().columns};
    const PaneRect clip = fixture.paneRect();
    DISPLAYPDRAWSYMBOLS(page, 0, &clip, range, range, 0, 0, powerState, 1);
    DISPLAYPDRAWXFMRCONNECTINGLINES(page, range, range, 0, 0, powerState, 1);
    return platform::gdi::deleteDC(page);
}

} // namespace

int main(int argc, char** argv) {
    const std::optional<Request> request = parse(argc, argv);
    if (!request) {
        std::fprintf(stderr,
                     "usage: render_diagram OUTPUT.png [--zoom 0.1..1] [--outlines] [--snap-grid STEP] "
                     "[--highlight] [--features [--power 0..3]] [--scheme NAME [--scheme-file PATH]] "
                     "[--pdf PAGE.pdf]\n"
                     "       render_diagram OUTPUT.png --symbols FILE [--symbols FILE ...]\n");
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    if (!request->symbolFiles.empty()) return renderSymbolSheet(request->symbolFiles, request->output) ? 0 : 1;

    testing_support::DiagramFixture fixture({static_cast<int16_t>(request->features ? 8 : 4), 5, request->zoom});
    testing_support::buildSampleLadder(fixture);
    if (request->features) testing_support::buildFeatureLadder(fixture);
    std::optional<testing_support::FixturePower> power;
    if (request->power >= 0) {
        testing_support::powerFeatureLadder(power.emplace());
        power->state = request->power;
    }
    SchemeInfo screenScheme = testing_support::fixtureScheme(0);
    if (!request->scheme.empty()) {
        const std::optional<SchemeInfo> scheme = namedScheme(*request);
        if (!scheme) {
            std::fprintf(stderr, "render_diagram: no scheme \"%s\" in %s\n", request->scheme.c_str(),
                         request->schemeFile.c_str());
            return 1;
        }
        screenScheme = *scheme;
        fixture.setScreenScheme(screenScheme);
    }
    if (request->outlines) SETGLBDISPLAYOUTLINES();
    if (request->highlight) {
        // Fills the relay's coil and contacts (group 1) as highlight group 0.
        SETGLBHIGHLIGHTGROUPPTR(0, 1);
        SETGLBHIGHLIGHTGROUPTYPES(0, 1);
    }
    SETGLBDISPLAYDRAWINGLAYER(1);
    if (request->snapStep > 0) {
        SETSNAPGRIDVALUE(0, request->snapStep);
        SETSNAPGRIDVALUE(1, request->snapStep);
        SETSNAPGRIDVISIBLE(1);
        fixture.createSnapGridBitmaps(screenScheme.colors[21]);
    }
    const HighlightArea selection = request->highlight ? blockSelection(fixture) : HighlightArea{};
    DISPLAYSCREEN(0, 0, &selection);
    if (!request->pdf.empty() && !printCells(fixture, request->pdf, std::max(request->power, 0))) {
        std::fprintf(stderr, "render_diagram: cannot write %s\n", request->pdf.c_str());
        return 1;
    }
    if (!fixture.savePng(request->output)) {
        std::fprintf(stderr, "render_diagram: cannot write %s\n", request->output.c_str());
        return 1;
    }
    std::printf("%s: %d x %d pixels\n", request->output.c_str(), fixture.width(), fixture.height());
    return 0;
}
