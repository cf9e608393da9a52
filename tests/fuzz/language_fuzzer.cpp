/*
 * Loads arbitrary bytes as a language file, then writes the resulting table and reads it back,
 * comparing the number of entries.
 */
#include "foundation/translation.h"
#include "frontend/translation_files.h"
#include "fuzz/harness.h"
#include "support/object_streams.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    WriteScratchFile("language.lan", AsText(data, size));
    LoadLanguageFile(".");

    const int count = g_Translations.GetCount();
    CBytesWriter writer;
    Require(WriteLanguage(writer), "whatever was read can be written");
    // Emptied so that the second count comes from the written bytes alone.
    g_Translations.RemoveAll();

    CBytesReader reader(writer.Finish());
    Require(ReadLanguage(reader) && g_Translations.GetCount() == count, "whatever was written can be read");
    g_Translations.RemoveAll();
    return 0;
}
