#include "frontend/translation_files.h"

#include "foundation/streams/file_stream.h"
#include "foundation/streams/object_stream.h"
#include "foundation/text.h"
#include "foundation/translation.h"
#include "platform/paths.h"

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

namespace {

constexpr std::string_view kLanguageFileName = "language.lan";
constexpr int32_t kLanguageMagic = 0x004E414C; // "LAN" and a NUL
constexpr int32_t kLanguageVersion = 1;

constexpr std::string_view kIndexFileName = "OrvanCEx.idx";
constexpr unsigned kIndexLineFlags = CBufferedStream::eLineCollapseSpace | CBufferedStream::eLineComments;
constexpr int kIndexLineSize = 256;

} // namespace

std::string GetLanguageFilePath(std::string_view directory)
{
    return directory.empty() ? "" : Platform::JoinPath(directory, kLanguageFileName);
}

std::string GetIndexFilePath(std::string_view directory)
{
    return directory.empty() ? "" : Platform::JoinPath(directory, kIndexFileName);
}

bool LoadLanguageFile(std::string_view directory)
{
    CStr::SetTranslateHook(TranslateHook);

    const std::string path = GetLanguageFilePath(directory);
    CObjectStream stream(std::make_unique<CFileStream>(path.c_str(), CStream::eModeRead));
    return ReadLanguage(stream);
}

void LoadIndexFile(std::string_view directory)
{
    const std::string path = GetIndexFilePath(directory);
    CFileStream stream(path.c_str(), CStream::eModeRead);

    char text[kIndexLineSize] = {};
    int line = 0;
    while (stream.ReadLine(text, kIndexLineSize, kIndexLineFlags, &line).IsGood()) {
        if (IsTranslated(text)) {
            std::printf("%s(%d) : error C0000: '%s' already exists\n", EscapeControlCharacters(path).c_str(),
                        line, EscapeControlCharacters(text).c_str());
            return;
        }
        AddTranslation(text, text);
    }
}

bool ReadLanguage(CBufferedStream& stream)
{
    int32_t count = 0;
    if (!stream.ReadExpected(kLanguageMagic) || !stream.ReadExpected(kLanguageVersion) ||
        !stream.ReadCount(count))
        return false;

    for (int32_t i = 0; i < count; ++i) {
        CStr key;
        CStr value;
        if ((stream >> key >> value).IsFailed())
            return false;
        g_Translations[key] = value;
    }
    return true;
}

bool WriteLanguage(CBufferedStream& stream)
{
    stream << kLanguageMagic << kLanguageVersion << g_Translations.GetCount();
    for (CStrMap::Position position = g_Translations.GetStartPosition(); position != 0;) {
        CStr key;
        CStr value;
        g_Translations.GetNextPair(position, key, value);
        stream << key.GetData() << value.GetData();
    }
    return stream.IsGood();
}
