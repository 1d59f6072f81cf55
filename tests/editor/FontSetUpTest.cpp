// The font configuration that the program reads at start, beside the one
// fontconfig's own start reads: the same files in use, the same fonts, the
// same answer to a font request.
#include "editor/app/FontSetUp.h"

#include <fontconfig/fontconfig.h>

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

namespace {

// Lets a unique_ptr give up the configuration on every way out of the test, including a failed
// assertion or a skip.
struct TConfigRelease {
    void operator()(FcConfig* config) const { FcConfigDestroy(config); }
};
using TConfig = std::unique_ptr<FcConfig, TConfigRelease>;

// Uses up the list: FcStrListDone frees it, so the strings are copied first. A set makes the
// comparison independent of order and repeats.
std::set<std::string> Strings(FcStrList* list)
{
    std::set<std::string> strings;
    if (!list)
        return strings;
    while (const FcChar8* string = FcStrListNext(list))
        strings.insert(reinterpret_cast<const char*>(string));
    FcStrListDone(list);
    return strings;
}

// The font set and the file names belong to the configuration and are not freed here. A file that
// holds several faces counts once.
std::set<std::string> FontFiles(FcConfig* config)
{
    std::set<std::string> files;
    if (const FcFontSet* fonts = FcConfigGetFonts(config, FcSetSystem))
        for (int i = 0; i < fonts->nfont; ++i) {
            FcChar8* file = nullptr;
            if (FcPatternGetString(fonts->fonts[i], FC_FILE, 0, &file) == FcResultMatch)
                files.insert(reinterpret_cast<const char*>(file));
        }
    return files;
}

// The file of the font that a request for `family` gets, after the
// configuration's substitutions.
std::string MatchedFile(FcConfig* config, const char* family)
{
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(family));
    // Fontconfig wants both substitutions done before the match, the configuration's own rules
    // first and the defaults after them.
    FcConfigSubstitute(config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(config, pattern, &result);
    std::string file;
    FcChar8* name = nullptr;
    // The name points into the matched pattern, so it is copied before that pattern is destroyed.
    // Without a match the result stays empty.
    if (match && FcPatternGetString(match, FC_FILE, 0, &name) == FcResultMatch)
        file = reinterpret_cast<const char*>(name);
    if (match)
        FcPatternDestroy(match);
    FcPatternDestroy(pattern);
    return file;
}

TEST(FontSetUp, ReadsTheConfigurationFontconfigsOwnStartReads)
{
    const TConfig reference(FcInitLoadConfigAndFonts());
    ASSERT_TRUE(reference);
    const TConfig loaded(TFontSetUp::LoadConfiguration());
    if (!loaded)
        GTEST_SKIP() << "this system's font configuration is left to fontconfig's own start";
    EXPECT_EQ(Strings(FcConfigGetConfigFiles(loaded.get())), Strings(FcConfigGetConfigFiles(reference.get())));
    EXPECT_EQ(Strings(FcConfigGetCacheDirs(loaded.get())), Strings(FcConfigGetCacheDirs(reference.get())));
    const std::set<std::string> fonts = FontFiles(loaded.get());
    // Two empty sets would compare equal, so this keeps the next check from passing on nothing.
    EXPECT_FALSE(fonts.empty());
    EXPECT_EQ(fonts, FontFiles(reference.get()));
    // Covers generic names, which the configuration maps to real fonts, named families, and a name
    // with a style after the colon.
    for (const char* family : {"sans-serif", "monospace", "serif", "Arial", "Courier New:bold"})
        EXPECT_EQ(MatchedFile(loaded.get(), family), MatchedFile(reference.get(), family)) << family;
}

}  // namespace
