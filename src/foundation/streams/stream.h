#pragma once

// The root of the streams: a mode and a state. Operations record a failure in the state, and a stream
// that is not good reads and writes nothing until it is closed, so one test at the end is enough.
class CStream {
public:
    enum EMode {
        eModeRead = 0x0001,
        eModeWrite = 0x0002,
        eModePositional = 0x0004,   // allows seeking; excludes text mode
        eModeOpenExisting = 0x0008, // a file opened for writing keeps its contents
        eModeText = 0x0040,         // the medium translates line ends
        eModeNoHeader = 0x0100,     // a file reader leaves the stream header in the data
        eModeLevelMask = 0xF000,    // the zlib level; 0 for no compression
    };
    static constexpr int kLevelShift = 12;

    enum EState {
        eStateGood = 0,
        eStateEnd = 1,          // a read found no more data
        eStateBadOperation = 2, // an operation did not fit the mode, or an object was refused
        eStateFailed = 4,       // opening, the medium or zlib failed, or the data is corrupt
    };

    CStream() = default;
    CStream(const CStream&) = delete;
    CStream& operator=(const CStream&) = delete;
    virtual ~CStream() = default;

    // Refuses a stream that is open, or that has failed and not been closed since.
    bool Open(int mode)
    {
        if (m_nMode != 0 || m_nState != eStateGood)
            return Fail();
        m_nMode = mode;
        return true;
    }

    virtual bool Close()
    {
        m_nMode = 0;
        m_nState = eStateGood;
        return true;
    }

    int GetMode() const { return m_nMode; }
    int TestMode(int mask) const { return m_nMode & mask; }
    EState GetState() const { return m_nState; }
    void SetState(EState state) { m_nState = state; }

    bool IsOpen() const { return TestMode(eModeRead | eModeWrite) != 0; }
    bool IsGood() const { return IsOpen() && m_nState == eStateGood; }
    bool IsFailed() const { return !IsGood(); }

protected:
    // Always false, for the caller to return.
    bool Fail(EState state = eStateFailed)
    {
        m_nState = state;
        return false;
    }

private:
    // It takes the compression away from the stream that it wraps.
    friend class CObjectStream;

    int m_nMode = 0;
    EState m_nState = eStateGood;
};
