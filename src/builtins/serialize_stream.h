#pragma once

class CObjectStream;

// The stream of the script object being loaded or saved. Only the game's own $Serialize and $SerializeInt
// read it: generated code passes them nothing but the value.
inline CObjectStream* g_pSerializeStream = nullptr;

inline void SetSerializeStream(CObjectStream* stream)
{
    g_pSerializeStream = stream;
}
