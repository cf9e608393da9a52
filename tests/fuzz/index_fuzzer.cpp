/*
 * Checks that arbitrary index bytes yield no more texts than there are bytes.
 */
#include "foundation/translation.h"
#include "frontend/translation_files.h"
#include "fuzz/harness.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    WriteScratchFile("OrvanCEx.idx", AsText(data, size));
    LoadIndexFile(".");

    Require(static_cast<size_t>(g_Translations.GetCount()) <= size, "every text comes from the file");
    // Entries left here would count towards the next input.
    g_Translations.RemoveAll();
    return 0;
}
