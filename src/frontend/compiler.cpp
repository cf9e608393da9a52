#include "frontend/compiler.h"

#include "foundation/text.h"
#include "foundation/translation.h"
#include "frontend/parser/verbs.h"
#include "platform/paths.h"

#include <string>

namespace {

// A file's name, like the subject, may hold control characters, which are escaped so that the message stays
// on one line and puts nothing on a terminal but text.
void PrintFileMessage(std::FILE* messages, const char* file, int line, const char* severity,
                      const char* message, const char* subject)
{
    std::fprintf(messages, "%s(%d) : %s C0101: %s '%s'\n", EscapeControlCharacters(file).c_str(), line,
                 severity, message, EscapeControlCharacters(subject).c_str());
}

// What messages call a file: its name where that starts at a root, and otherwise the working directory
// followed by the name.
std::string GetFullName(const char* name, std::string_view directory)
{
    return Platform::IsAbsolutePath(name) ? name : Platform::JoinPath(directory, name);
}

bool NeedsTranslation(std::string_view text)
{
    return text.find_first_not_of("0123456789") != text.npos;
}

} // namespace

bool CCompiler::Compile(const char* sourcePath, const char* outputPath, const GUID& guid, bool printResult)
{
    const bool written = Parse(sourcePath) && Generate() && Save(outputPath, guid);
    if (written && printResult)
        std::fprintf(m_pMessages, "0 error(s), %d warning(s)\n", m_nWarnings);
    return written;
}

bool CCompiler::Parse(const char* sourcePath)
{
    const std::string directory = Platform::GetWorkingDirectory();
    if (!OpenSource(sourcePath, directory))
        return false;

    Call(&CCompiler::xStart, &CCompiler::CheckEndOfFile);
    while (m_pState != &CCompiler::End && m_pState != &CCompiler::Error) {
        m_Tokenizer.GetNextToken();
        if (Is(CToken::eQuotedString))
            WarnIfUntranslated();
        if (!Is(CToken::eInclude)) {
            GuardProgress();
            (this->*m_pState)();
        } else if (!OpenInclude(directory)) {
            return false;
        }
    }

    if (m_pState == &CCompiler::Error)
        ReportError();
    return m_pState == &CCompiler::End;
}

bool CCompiler::OpenSource(const char* sourcePath, std::string_view directory)
{
    if (OpenFile(sourcePath, directory))
        return true;
    PrintFileMessage(m_pMessages, GetFullName(sourcePath, directory).c_str(), 0, "error", "File not found",
                     sourcePath);
    return false;
}

// include . string
// This may stand between any two tokens, and no state sees either word. A name starts at a root as a path of
// the command line does, and is otherwise relative to the working directory, not to the file that holds it.
bool CCompiler::OpenInclude(std::string_view directory)
{
    m_Tokenizer.GetNextToken();
    const char* name = Token().GetText();
    const char* problem = "File not found";
    if (!Is(CToken::eQuotedString))
        problem = "Expected file name";
    else if (m_Tokenizer.GetFileCount() >= CTokenizer::kMaxOpenFiles)
        problem = "Includes nested too deeply";
    else if (OpenFile(name, directory))
        return true;

    Report("error", problem, Token().GetName());
    return false;
}

// The file is opened by its name, which reaches it from the working directory even where a folder above that
// may not be searched, and messages call it by its full name.
bool CCompiler::OpenFile(const char* name, std::string_view directory)
{
    if (!m_Tokenizer.Open(name, directory, GetFullName(name, directory).c_str()))
        return false;
    AddInput(m_Tokenizer.GetFileIdentity());
    return true;
}

void CCompiler::AddInput(const std::optional<Platform::CFileIdentity>& identity)
{
    if (identity)
        m_aInputs.Add(*identity);
}

// For a string token.
void CCompiler::WarnIfUntranslated()
{
    if (!m_bWarnUntranslated)
        return;
    const char* text = Token().GetText();
    if (NeedsTranslation(text) && !IsTranslated(text)) {
        Report("warning", "Unknown string to translate", text);
        ++m_nWarnings;
    }
}

// The parser makes progress when it reads a token, and when a token that it gives back leaves the state stack
// lower than it has been since that token was read: a token that ends many constructs returns through all of
// them. Both can happen only so often, so counting the calls between them stops any parser that goes round,
// and only such a parser.
void CCompiler::GuardProgress()
{
    const size_t depth = m_StateStack.size();
    if (m_Tokenizer.GetReadCount() != m_nGuardedRead || depth < m_nGuardedDepth) {
        m_nGuardedRead = m_Tokenizer.GetReadCount();
        m_nGuardedDepth = depth;
        m_nCallsLeft = kMaxCallsWithoutProgress;
    } else if (--m_nCallsLeft < 0) {
        Fail(eErrorInternal);
    }
}

// The analysis pass emits nothing. It puts the tree in normal form and finds the temporaries, which a
// routine's frame must allow for before its body is emitted.
bool CCompiler::Generate()
{
    m_pRoot->Translate(&m_Module, eAnalysisPass);
    m_pRoot->Translate(&m_Module, eEmitPass);
    if (m_Module.HasRefusedInstruction()) {
        Fail(eErrorInternal);
        ReportError();
        return false;
    }

    m_Module.ResolvePendingCalls(m_pRoot.Get());
    m_Module.ResolveLabelFixups();
    return true;
}

// The sources are all known only now. The object may not be written over one of them, nor over any other file
// that the compile read: that would lose it.
bool CCompiler::Save(const char* outputPath, const GUID& guid)
{
    using Platform::EOutputResult;
    const EOutputResult result =
        m_Module.SaveToFile(outputPath, m_strScriptName.GetData(), m_pClass->GetClassId(), guid,
                            {m_aInputs.begin(), m_aInputs.end()});
    if (result == EOutputResult::eDone)
        return true;
    const char* message =
        result == EOutputResult::eRefused ? "Cannot write over a source file" : "Cannot write file";
    PrintFileMessage(m_pMessages, outputPath, 0, "error", message, outputPath);
    return false;
}

// The subject is text of the source, such as a string that holds a line feed, or a name such as "lib\new.oc".
void CCompiler::Report(const char* severity, const char* message, const char* subject) const
{
    PrintFileMessage(m_pMessages, m_Tokenizer.GetFileName().GetData(), Token().GetLine(), severity, message,
                     subject);
}

void CCompiler::ReportError() const
{
    std::fprintf(m_pMessages, "%s(%d) : error C0000: %s %s\n",
                 EscapeControlCharacters(m_Tokenizer.GetFileName().GetData()).c_str(), Token().GetLine(),
                 GetErrorMessage(), m_strErrorDetail.GetData());
}
