// SPDX-License-Identifier: GPL-3.0-or-later
// Colour in the window: the Size menu's "Convert to sRGB" item, which the
// jobs follow and the next run brings back, and a preview that shows a
// wide-gamut picture's colours as they are meant. The Display P3 profile
// and the reference conversions are made with lcms2.
#include <cstdio>
#include <cstdlib>

// libjpeg needs FILE declared first.
#include <jpeglib.h>
#include <lcms2.h>

#include "engine/colour.h"
#include "engine/srgb_conversion.h"
#include "tests/ui/window_fixture.h"

using namespace velmora;
using namespace velmora::testing;

namespace {

constexpr Color kPatchColours[] = {0xC83228, 0x28B43C, 0xE6C83C};
constexpr std::uint32_t kPatch = 32;

// Three saturated patches, side by side, tagged Display P3.
void WriteP3Jpeg(const fs::path& path) {
  Picture p(kPatch * 3, kPatch);
  for (std::uint32_t y = 0; y < p.height; ++y)
    for (std::uint32_t x = 0; x < p.width; ++x) p.SetPixel(x, y, kPatchColours[x / kPatch]);
  JpegOptions options;
  options.iccProfile = ProfileFromCodePoints(12, 13);  // P3 primaries, D65, sRGB's curve
  QVERIFY(!options.iccProfile.empty());
  QVERIFY(WriteJpeg(p, path, options).ok());
}

// A pixel under `icc` as lcms2 shows it in sRGB.
Color InSrgb(const std::vector<std::uint8_t>& icc, Color c) {
  cmsHPROFILE from = cmsOpenProfileFromMem(icc.data(), static_cast<cmsUInt32Number>(icc.size()));
  cmsHPROFILE srgb = cmsCreate_sRGBProfile();
  cmsHTRANSFORM t =
      cmsCreateTransform(from, TYPE_RGB_8, srgb, TYPE_RGB_8, INTENT_RELATIVE_COLORIMETRIC,
                         cmsFLAGS_BLACKPOINTCOMPENSATION);
  const std::uint8_t in[3] = {std::uint8_t(Red(c)), std::uint8_t(Green(c)), std::uint8_t(Blue(c))};
  std::uint8_t out[3] = {};
  if (t != nullptr) cmsDoTransform(t, in, out, 1);
  if (t != nullptr) cmsDeleteTransform(t);
  cmsCloseProfile(srgb);
  if (from != nullptr) cmsCloseProfile(from);
  return MakeColor(out[0], out[1], out[2]);
}

// The profile a JPEG carries, as libjpeg finds it.
std::vector<std::uint8_t> ProfileOf(const fs::path& path) {
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) return {};
  jpeg_decompress_struct info{};
  jpeg_error_mgr errors{};
  info.err = jpeg_std_error(&errors);
  jpeg_create_decompress(&info);
  jpeg_stdio_src(&info, file);
  jpeg_save_markers(&info, JPEG_APP0 + 2, 0xFFFF);
  jpeg_read_header(&info, TRUE);
  JOCTET* icc = nullptr;
  unsigned length = 0;
  std::vector<std::uint8_t> bytes;
  if (jpeg_read_icc_profile(&info, &icc, &length)) bytes.assign(icc, icc + length);
  std::free(icc);
  jpeg_destroy_decompress(&info);
  std::fclose(file);
  return bytes;
}

}  // namespace

class ColourTest : public WindowFixture {
  Q_OBJECT

 private slots:
  void init() { SetUp(); }
  void cleanup() { TearDown(); }

  // The item is off at first: outputs keep the picture's profile. On, they
  // are converted and tagged sRGB, and so they are after a restart.
  void convertToSrgbItemIsFollowedAndComesBack() {
    const fs::path input = Make("in/p3.jpg");
    WriteP3Jpeg(input);
    QAction* item = Item("SizeConvertToSrgb");
    QVERIFY(item != nullptr);
    QVERIFY(item->isCheckable());
    QVERIFY(!item->isChecked());
    ResizeImage(input, Make("out/kept.jpg"));
    QCOMPARE(ProfileOf(root_ / "out/kept.jpg"), ProfileFromCodePoints(12, 13));

    item->trigger();
    QVERIFY(item->isChecked());
    ResizeImage(input, Make("out/converted.jpg"));
    QCOMPARE(ProfileOf(root_ / "out/converted.jpg"), CompactSrgbProfile());

    Restart();
    QVERIFY(Item("SizeConvertToSrgb")->isChecked());
    ResizeImage(input, Make("out/again.jpg"));
    QCOMPARE(ProfileOf(root_ / "out/again.jpg"), CompactSrgbProfile());
  }

  // A P3 output, kept in P3, is previewed with its colours converted for
  // the screen (sRGB offscreen, where Qt reports no colour space).
  void previewShowsP3ColoursInSrgb() {
    const fs::path input = Make("in/p3.jpg");
    WriteP3Jpeg(input);
    ResizeImage(input, Make("out/p3.jpg"));
    const std::vector<std::uint8_t> icc = ProfileOf(root_ / "out/p3.jpg");
    QVERIFY(!icc.empty());
    Result<Picture> raw = TryToOpenPictureFile(root_ / "out/p3.jpg");
    QVERIFY(raw.ok());
    const QImage shown = Canvas()->picture().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(shown.width(), int(raw->width));
    // The patches lie in the middle row of the padded print.
    const std::uint32_t y = raw->height / 2;
    const std::uint32_t left = (raw->width - kPatch * 3) / 2;
    for (std::uint32_t i = 0; i < 3; ++i) {
      const std::uint32_t x = left + i * kPatch + kPatch / 2;
      const Color want = InSrgb(icc, raw->Pixel(x, y));
      const Color got = shown.pixel(int(x), int(y)) & 0xFFFFFF;
      QVERIFY2(Distance(got, want) <= 1,
               qPrintable(QString("patch %1: %2 for %3").arg(i).arg(got, 6, 16).arg(want, 6, 16)));
      // Drawn as stored, the patch would look clearly different.
      QVERIFY2(Distance(raw->Pixel(x, y), want) > 8, qPrintable(QString("patch %1").arg(i)));
    }
  }
};

QTEST_MAIN(ColourTest)
#include "colour_test.moc"
