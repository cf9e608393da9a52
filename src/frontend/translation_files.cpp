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
#include <utility>

namespace {

constexpr std::string_view kLanguageFileName = "language.lan";
constexpr int32_t kLanguageMagic = 0x004E414C; // "LAN" and a NUL
constexpr int32_t kLanguageVersion = 1;

constexpr std::string_view kIndexFileName = "OrvanCEx.idx";
constexpr unsigned kIndexLineFlags = CBufferedStream::eLineCollapseSpace | CBufferedStream::eLineComments;
constexpr int kIndexLineSize = 256;

// The path is empty too where the directory is, and names no file.
std::string GetFilePath(std::string_view directory, std::string_view name)
{
    return directory.empty() ? "" : Platform::JoinPath(directory, name);
}

} // namespace

bool LoadLanguageFile(std::string_view directory, std::optional<Platform::CFileIdentity>* read)
{
    CStr::SetTranslateHook(TranslateHook);

    const std::string path = GetFilePath(directory, kLanguageFileName);
    auto file = std::make_unique<CFileStream>(path.c_str(), CStream::eModeRead);
    if (read)
        *read = file->GetFileIdentity();
    CObjectStream stream(std::move(file));
    return ReadLanguage(stream);
}

void LoadIndexFile(std::string_view directory, std::optional<Platform::CFileIdentity>* read)
{
    const std::string path = GetFilePath(directory, kIndexFileName);
    CFileStream stream(path.c_str(), CStream::eModeRead);
    if (read)
        *read = stream.GetFileIdentity();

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
