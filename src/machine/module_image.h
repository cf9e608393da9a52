#pragma once

#include "foundation/dyn_array.h"
#include "foundation/guid.h"
#include "foundation/ref_ptr.h"
#include "machine/code_section.h"
#include "model/token.h"
#include "platform/output_file.h"

#include <cstdint>
#include <span>
#include <string_view>

class CBufferedStream;
class CConstant;
class CNode;
class CSignature;
class CType;
class CVariable;
class CVariableList;
class CVariableNode;

// Table entries are 32-bit words on every host: the code offset of a routine, or its address once the image
// has been relocated.
using ScriptHandlerFn = uint32_t;
using ScriptStateFn = uint32_t;

// The addresses of the game's native functions, indexed by native id.
using ImportTable = std::span<void* const>;

// A call of a native function that is still to be linked.
struct CImportFixup {
    int32_t m_nOffset = 0; // of the call's displacement field
    int32_t m_nNativeId = 0;
};

// A routine that the game calls by number. A code offset of 0 means that there is none.
struct CFunctionEntry {
    ScriptHandlerFn m_nCode = 0;
    int32_t m_nRecord = 0; // the data offset of a command's metadata record
    int32_t m_aReserved[3]{};
};

// A compiled script class: its code and data, the fixups that tie them to each other and to the game, and the
// tables through which the game finds its routines.
class CModuleImage : public CCodeSection {
public:
    // The entries that come before the commands in every function table.
    static constexpr int kReleaseRoutine = 0;
    static constexpr int kSerializeRoutine = 1;

    CModuleImage();
    ~CModuleImage() override;

    // A tree is translated into an image once by each pass, the analysis pass first. The emit pass takes the
    // tree as the analysis pass left it, so it may start only on the tree that this image's analysis pass
    // has seen, and only once; the debug builds hold a caller to that.
    void StartPass(ETranslationPass pass, const CNode* tree);

    // Like the emit calls, the writers of data, fixups and table entries below do nothing outside the emit
    // pass, where those that give an offset or an index give -1. The sizes are set in either pass.
    //
    // These return the data offset of what they append. Equal texts are not shared.
    int AddDataString(std::string_view text);
    int AddDataDword(int32_t value);

    // These return the index of the new entry.
    int AddDataRelocation(int codeOffset);
    int AddImportFixup(int codeOffset, int nativeId);

    // Notes that a label fixup belongs to a call whose callee has no place in the code yet.
    void AddPendingCall(int labelFixup, CSignature* callee);
    void ResolvePendingCalls(CNode* root);

    // Only the state table grows by itself; the other two must be sized first.
    void SetFunctionCount(int count);
    void SetFunctionEntry(int index, int codeOffset, int recordOffset);
    void SetHandlerCount(int count);
    void SetHandlerEntry(int index, int codeOffset);
    void SetStateEntry(int number, int codeOffset);
    void SetInstanceSize(int size) { m_nInstanceSize = size; }

    int GetInstanceSize() const { return m_nInstanceSize; }
    const CDynArray<uint8_t>& GetData() const { return m_Data; }
    const CDynArray<int32_t>& GetDataRelocations() const { return m_DataRelocations; }
    const CDynArray<CImportFixup>& GetImportFixups() const { return m_ImportFixups; }
    const CDynArray<CFunctionEntry>& GetFunctionTable() const { return m_FunctionTable; }
    const CDynArray<ScriptHandlerFn>& GetHandlerTable() const { return m_HandlerTable; }
    const CDynArray<ScriptStateFn>& GetStateTable() const { return m_StateTable; }

    // Copies what an object file holds, and nothing of the translation's bookkeeping.
    CModuleImage& CopyFrom(const CModuleImage& other);

    // Writes the object file whole, as Platform::COutputFile does, unless the path leads to one of the files
    // to keep. A failed read leaves the image as it was.
    Platform::EOutputResult SaveToFile(const char* path, const char* scriptName, int32_t classId,
                                       const GUID& guid,
                                       std::span<const Platform::CFileIdentity> keep = {}) const;
    bool WriteBody(CBufferedStream& stream) const;
    bool ReadBody(CBufferedStream& stream);
    // Reads an object file, or a body that is stored without compression.
    bool LoadFromFile(const char* path);
    // Only the game knows which file belongs to a GUID, so this finds nothing.
    bool LoadByGuid(const GUID& guid);

    // Turns every offset into an address. This happens once, and code and data must not move afterwards.
    // It fails, changing nothing, when the table has no address for a native id that the image names.
    bool Relocate(ImportTable imports);
    bool CanLinkImports(ImportTable imports) const;
    // The number of calls linked, or -1 when they cannot be linked.
    int LinkImports(ImportTable imports);
    void RelocateDataRefs();
    // These return the size of their table.
    int RelocateFunctions();
    int RelocateHandlers();
    int RelocateStates();

    // What the game's interface shows of a command, given its index in the function table. Which button is
    // the current one is stored in a script object, whose instance data `instance` points at.
    //
    //                      missing command    current button out of range    `button` out of range
    //   index, value       -1                 -1                             -1
    //   texts              ""                 "???"                          null
    //
    // The game asks for the index under three names, so the second and the third must stay.
    int GetButtonIndex(int command, const void* instance) const;
    int GetButtonIndex2(int command, const void* instance) const { return GetButtonIndex(command, instance); }
    int GetButtonIndex3(int command, const void* instance) const { return GetButtonIndex(command, instance); }
    const char* GetCurrentButtonCaption(int command, const void* instance) const;
    const char* GetButtonCaption(int command, int button) const;
    const char* GetDefaultButtonCaption(int command) const;
    const char* GetCurrentButtonDescription(int command, const void* instance) const;
    const char* GetButtonDescription(int command, int button) const;
    const char* GetDefaultButtonDescription(int command) const;
    int32_t GetCurrentButtonValue(int command, const void* instance) const;
    int32_t GetButtonValue(int command, int button) const;
    int32_t GetDefaultButtonValue(int command) const;
    // These give 0 for a missing command.
    int32_t GetCommandPriority(int command) const;
    int32_t GetCommandOptions(int command) const;
    int32_t IsCommandAdvanced(int command) const; // the option's bit itself

    // The emitters that know the language, defined in codegen/. None of them writes anything outside the
    // emit pass. Values are loaded into eax and stored from it.
    void EmitLoadConstant(CConstant* constant);
    void EmitLoadImmediate(int32_t value);
    void EmitLoadVariable(const CVariable* variable);
    void EmitLoadAddress(const CVariable* variable);
    void EmitLoadNode(const CVariableNode* node);
    void EmitStoreVariable(const CVariable* variable);
    void EmitStoreNode(const CVariableNode* node);
    void EmitClearEax();

    // Eax is the left operand, or the right one of the reversed form, and receives the result.
    void EmitUnary(CToken::EKind kind);
    void EmitBinaryConstant(CToken::EKind kind, CConstant* right);
    void EmitBinaryNode(CToken::EKind kind, const CVariableNode* right);
    void EmitBinaryNodeReversed(CToken::EKind kind, const CVariableNode* left);
    void EmitCompareConstant(CConstant* constant);
    void EmitCompareNode(const CVariableNode* node);

    void EmitJump(CLabel* label);
    // Follows a compare, which is `swapped` when eax held its right operand.
    void EmitCompareJump(CToken::EKind comparison, CLabel* label, bool onTrue, bool swapped);
    void EmitTestJump(CLabel* label, bool onNonZero);

    // Arguments are pushed from the last to the first, and the callee removes them.
    void EmitPushEax();
    void EmitPopEax();
    void EmitPushObject();
    void EmitCall(CSignature* callee);

    // A script function runs on its caller's registers, which is what `noSave` asks for.
    void EmitPrologue(int frameSize, bool hasBudget, bool noSave);
    void EmitEpilogue(int argumentBytes, int frameSize, bool hasBudget, bool noSave);
    void EmitBudgetCheck(CLabel* exhausted);

    // Gives up the objects and arrays that the variables hold, and keeps eax.
    void EmitReleaseMembers(const CVariableList* variables);
    void EmitSerializeMembers(const CVariableList* variables, CType* classType);

protected:
    // Where the first byte of the code lies when it runs.
    virtual const void* GetCodeBase() const { return m_Code.GetData(); }

private:
    CAsmOperand MakeConstantOperand(CConstant* constant);
    static CAsmOperand MakeVariableOperand(const CVariable* variable);
    // The operand of object.member is valid only after EmitLoadObjectPointer.
    static CAsmOperand MakeNodeOperand(const CVariableNode* node);
    void EmitLoadObjectPointer(const CVariableNode* node);
    // These follow an instruction that ends with the operand.
    void AddDataRelocIfString(const CConstant* constant);
    void AddDataRelocIfStatic(const CVariable* variable);

    bool HasValidOffsets() const;

    CDynArray<uint8_t> m_Data{};
    CDynArray<CImportFixup> m_ImportFixups{};
    CDynArray<int32_t> m_DataRelocations{}; // the code offsets of fields that hold a data offset
    CDynArray<CFunctionEntry> m_FunctionTable{};
    CDynArray<ScriptHandlerFn> m_HandlerTable{};
    CDynArray<ScriptStateFn> m_StateTable{};
    int32_t m_nInstanceSize = 0;
    CDynArray<CRefPtr<CSignature>> m_PendingCalls; // indexed like the label fixups
    const CNode* m_pAnalysedTree = nullptr;        // only compared, never followed
};

CBufferedStream& WriteGuid(CBufferedStream& stream, const GUID& guid);
CBufferedStream& ReadGuid(CBufferedStream& stream, GUID& guid);
