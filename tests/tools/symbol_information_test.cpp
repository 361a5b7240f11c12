// The shipped "Symbol Information.dat" as the build generates it: every
// picture id the viewer asks for reads back as a PNG of its entry's size.

#include "app/symbols/symbol_information_file.h"

#include <QImage>
#include <gtest/gtest.h>

namespace shipped_symbol_information_test {

TEST(ShippedSymbolInformation, EveryPictureIdReadsBackAsAPictureOfItsSize) {
    const QString path = TRELLISANDE_DATA_FOLDER "/Program Files/Symbol Information.dat";
    for (int32_t id = 1; id <= 22; ++id) {
        const symbols::SymbolInformationLookup lookup = symbols::ReadSymbolInformationPicture(path, id);
        EXPECT_EQ(lookup.error.toStdString(), "") << id;
        ASSERT_TRUE(lookup.picture) << id;
        QImage picture;
        ASSERT_TRUE(picture.loadFromData(reinterpret_cast<const uchar*>(lookup.picture->bytes.data()),
                                         static_cast<int>(lookup.picture->bytes.size()), "PNG"))
            << id;
        EXPECT_EQ(picture.size(), QSize(lookup.picture->width, lookup.picture->height)) << id;
    }
    EXPECT_FALSE(symbols::ReadSymbolInformationPicture(path, 23).picture) << "22 pictures and no more";
}

} // namespace shipped_symbol_information_test
