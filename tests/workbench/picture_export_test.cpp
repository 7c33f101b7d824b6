// Saving a picture made a band of rows at a time (a large simplified diagram):
// a picture larger than the chosen format can hold is refused with its size
// and the format's limit before anything is written; one the format holds is
// written whole.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <vector>

#include "platform/dialog_answers.h"
#include "platform/qt_app.h"
#include "workbench/file_commands.h"

namespace vt {
namespace {

TEST(BandedPictureExport, APictureWiderThanItsFormatIsRefusedWithItsSizeAndNothingIsWritten) {
    test::qt_app();
    test::DialogAnswers answers;
    answers.answer = BoxAnswer::No;  // do not open the saved picture
    const auto dir = std::filesystem::temp_directory_path() / ("veltrane_wide_" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);

    constexpr int width = 70000, height = 12;
    std::vector<std::uint32_t> rows(static_cast<std::size_t>(width) * 4, 0xFFFFFFFFu);
    long long made = 0;
    BandedImage picture;
    picture.width = width;
    picture.height = height;
    picture.band_rows = 4;
    picture.band = [&](int, int count) {
        made += count;
        return RgbImage{reinterpret_cast<const std::uint8_t*>(rows.data()), width, count, width * 4};
    };

    for (const char* name : {"wide.jpg", "wide.gif"}) {
        answers.boxes.clear();
        answers.dialog_answer = (dir / name).string();
        export_banded_workbench_picture(nullptr, picture, LabType::Diagram);
        ASSERT_EQ(answers.boxes.size(), 1u) << name;
        EXPECT_EQ(answers.boxes[0].icon, BoxIcon::Warning);
        EXPECT_EQ(answers.boxes[0].text, picture_too_large_text(choose_export_format(name), width, height));
        EXPECT_FALSE(std::filesystem::exists(dir / name));
    }
    EXPECT_EQ(answers.boxes[0].text,
              "这张图片宽 70000、高 12 像素，超出了 GIF 图片每边最多 65535 像素的限度，图片没有保存。"
              "可以改存为 BMP 图片。");
    EXPECT_EQ(made, 0);

    // A BMP holds it: written whole, and the user is offered to open it.
    answers.boxes.clear();
    answers.dialog_answer = (dir / "wide.bmp").string();
    export_banded_workbench_picture(nullptr, picture, LabType::Diagram);
    ASSERT_EQ(answers.boxes.size(), 1u);
    EXPECT_EQ(answers.boxes[0].icon, BoxIcon::Question);
    EXPECT_EQ(made, height);
    EXPECT_EQ(std::filesystem::file_size(dir / "wide.bmp"), 54u + static_cast<std::uintmax_t>(width) * 3 * height);
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace vt
