#pragma once

#include "foundation/streams/memory_stream.h"
#include "foundation/streams/object_stream.h"

#include <memory>
#include <string>
#include <utility>

// An object stream that reads the given bytes.
class CBytesReader : public CObjectStream {
public:
    explicit CBytesReader(std::string bytes) : m_strBytes(std::move(bytes))
    {
        Attach(std::make_unique<CMemoryStream>(&m_pBlock, &m_nSize, eModeRead));
    }

    ~CBytesReader() override { Close(); }

private:
    std::string m_strBytes{};
    char* m_pBlock = m_strBytes.data();
    int m_nSize = static_cast<int>(m_strBytes.size());
};

// An object stream that collects what is written to it.
class CBytesWriter : public CObjectStream {
public:
    CBytesWriter() { Attach(std::make_unique<CMemoryStream>(&m_pBlock, &m_nSize, eModeWrite)); }

    ~CBytesWriter() override
    {
        Close();
        delete[] m_pBlock;
    }

    std::string Finish()
    {
        Close();
        return {m_pBlock, m_pBlock + m_nSize};
    }

private:
    char* m_pBlock = nullptr;
    int m_nSize = 0;
};
