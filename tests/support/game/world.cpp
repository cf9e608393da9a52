/*
 * Carries out the native calls that deal with references, arrays and serializing. Call sends array
 * members to CallArrayMember, which handles creation, deletion, storing and element access itself
 * and leaves the rest to CallArrayMethod. The counts change only in AddRef and Release. Insert and
 * Remove keep them in step with an array's elements, while $SetAt and loading write elements
 * directly and count in their own way. Arrays are found by handle through FindArray, which gives
 * null for one that does not exist.
 */
#include "support/game/world.h"

#include "builtins/serialize_stream.h"
#include "foundation/streams/object_stream.h"

#include <algorithm>

namespace {

// Keeps a wild size from using up the memory.
constexpr int kMaxArraySize = 1 << 16;

int32_t& VariableAt(int32_t address)
{
    return *reinterpret_cast<int32_t*>(address);
}

bool IsLoading()
{
    return g_pSerializeStream->TestMode(CStream::eModeRead) != 0;
}

} // namespace

int32_t CWorld::Call(const CNativeCall& call)
{
    // Only members of arrays have an element kind, and their names, such as $Serialize, can be the
    // same as those of other natives.
    if (call.m_pNative->m_Element != eValueVoid)
        return CallArrayMember(call);

    const std::string& name = call.GetName();
    if (name == "$AddRef")
        AddRef(call.m_aArguments[0]);
    else if (name == "$Release")
        Release(call.m_aArguments[0]);
    else if (name == "$Serialize" || name == "$SerializeInt")
        SerializeValue(VariableAt(call.m_aArguments[0]), call.m_pNative->m_bCountsReferences);
    return 0;
}

int CWorld::GetRefCount(int32_t object) const
{
    const auto found = m_RefCounts.find(object);
    return found != m_RefCounts.end() ? found->second : 0;
}

std::string CWorld::DescribeLeaks() const
{
    std::string leaks;
    // Release erases a count that reaches 0, so every entry left here is a reference still held.
    for (const auto& [object, count] : m_RefCounts)
        leaks += "references to #" + std::to_string(object) + " still held: " + std::to_string(count) + '\n';
    for (const auto& [handle, array] : m_Arrays)
        leaks += "array @" + std::to_string(handle - kArrayBase) + " not deleted\n";
    return leaks;
}

void CWorld::AddRef(int32_t object)
{
    if (object != 0)
        ++m_RefCounts[object];
}

void CWorld::Release(int32_t object)
{
    if (object == 0)
        return;
    const auto found = m_RefCounts.find(object);
    // With the entry erased at 0, one release too many finds nothing and is reported instead of
    // making the count negative.
    if (found == m_RefCounts.end())
        m_ReportFault("released #" + std::to_string(object) + " without holding it");
    else if (--found->second == 0)
        m_RefCounts.erase(found);
}

void CWorld::SerializeValue(int32_t& value, bool isObject)
{
    if (!IsLoading()) {
        *g_pSerializeStream << value;
    } else if (int32_t stored = 0; g_pSerializeStream->ReadInt(stored)) {
        // A failed read leaves the value as it was and takes no reference. A loaded object gets a
        // reference of its own, because the count is not part of the stream.
        value = stored;
        if (isObject)
            AddRef(value);
    }
}

// An array is stored as its size, which is -1 when it does not exist, and its elements.
void CWorld::SerializeArray(int32_t& variable, bool holdsObjects)
{
    CArray* array = FindArray(variable);
    int32_t size = array ? array->GetSize() : -1;
    // Saving writes the size and loading replaces it. An array of 7 and 9 is stored as 2, 7, 9,
    // and a missing one as -1 alone.
    SerializeValue(size, false);
    if (size < 0)
        return;
    if (IsLoading()) {
        // The handle is not stored, so the loaded array gets a new one, and an array that the
        // variable already held is deleted.
        array = &CreateArray(variable, holdsObjects);
        Resize(*array, size);
    }
    for (int32_t& element : array->m_aElements)
        SerializeValue(element, holdsObjects);
}

int32_t CWorld::CallArrayMember(const CNativeCall& call)
{
    const std::string& name = call.GetName();
    const std::vector<int32_t>& arguments = call.m_aArguments;
    const bool holdsObjects = call.m_pNative->m_Element == eValueObject;

    // Create, the two deletes and $Serialize may change the variable, so they are given its
    // address. The others are given the handle in it.
    if (name == "Create") {
        Resize(CreateArray(VariableAt(arguments[0]), holdsObjects), arguments[1]);
    } else if (name == "Delete" || name == "$Delete") {
        DeleteArray(VariableAt(arguments[0]));
    } else if (name == "$Serialize") {
        SerializeArray(VariableAt(arguments[0]), holdsObjects);
    } else if (name == "$GetAt") {
        const int32_t* element = FindElement(arguments[0], arguments[1]);
        return element ? *element : 0;
    } else if (name == "$SetAt") {
        // Generated code has done the counting already, so a write that is dropped must give the reference
        // back.
        if (int32_t* element = FindElement(arguments[0], arguments[1]))
            *element = arguments[2];
        else if (holdsObjects)
            Release(arguments[2]);
    } else if (CArray* array = FindArray(arguments[0])) {
        return CallArrayMethod(*array, name, std::span(arguments).subspan(1));
    }
    return 0;
}

int32_t CWorld::CallArrayMethod(CArray& array, const std::string& name, std::span<const int32_t> arguments)
{
    // Taken before anything changes, since it is both the result and the place where Add inserts.
    const int oldSize = array.GetSize();
    // Only an array that exists gets this far; for any other, CallArrayMember gives 0.
    if (name == "Exist")
        return 1;

    if (name == "SetSize") {
        Resize(array, arguments[0]);
    } else if (name == "RemoveAll") {
        Resize(array, 0);
    } else if (name == "RemoveAt") {
        Remove(array, arguments[0]);
    } else if (name == "Add") {
        Insert(array, oldSize, arguments[0]);
    } else if (name == "InsertAt") {
        Insert(array, arguments[0], arguments[1]);
    } else if (name == "SetAtGrow") {
        // Past the end, Remove does nothing and Insert fills the gap: setting x at index 5 of
        // three elements leaves two zeros before x. Within the array, the old element is released
        // and x takes its place.
        Remove(array, arguments[0]);
        Insert(array, arguments[0], arguments[1]);
    } else if (name == "Append" || name == "Copy") {
        // The source may be the array itself.
        const CArray* source = FindArray(arguments[0]);
        // A missing source counts as empty, so Copy then clears the array and Append leaves it
        // alone.
        const std::vector<int32_t> elements = source ? source->m_aElements : std::vector<int32_t>();
        if (name == "Copy")
            Resize(array, 0);
        for (const int32_t element : elements)
            Insert(array, array.GetSize(), element);
    }
    // That is the result of GetSize, and the index at which Add and Append began.
    return oldSize;
}

CWorld::CArray* CWorld::FindArray(int32_t handle)
{
    // Variables share an array without counting, so one may well name an array that is gone.
    if (handle != 0 && (handle <= kArrayBase || handle > m_nLastArray))
        m_ReportFault(std::to_string(handle) + " is no array");
    const auto found = m_Arrays.find(handle);
    return found != m_Arrays.end() ? &found->second : nullptr;
}

int32_t* CWorld::FindElement(int32_t handle, int index)
{
    // An index out of range gives null without a fault, unlike a number that was never a handle.
    CArray* array = FindArray(handle);
    return array && array->Has(index) ? &array->m_aElements[index] : nullptr;
}

CWorld::CArray& CWorld::CreateArray(int32_t& variable, bool holdsObjects)
{
    DeleteArray(variable);
    // Handles are not used twice, so an old copy of a deleted array's handle cannot reach a newer
    // array.
    variable = ++m_nLastArray;
    return m_Arrays[variable] = {.m_bHoldsObjects = holdsObjects};
}

void CWorld::DeleteArray(int32_t& variable)
{
    // Emptying the array first releases the objects in it, which erasing the map entry would not
    // do. The variable becomes 0 even if it named no array.
    if (CArray* array = FindArray(variable))
        Resize(*array, 0);
    m_Arrays.erase(std::exchange(variable, 0));
}

void CWorld::Resize(CArray& array, int size)
{
    // A size of -5 becomes 0 and 100000 becomes 65536. Objects are removed one by one from the end
    // so that each is released; new elements are zero and need no counting.
    size = std::clamp(size, 0, kMaxArraySize);
    while (array.m_bHoldsObjects && array.GetSize() > size)
        Remove(array, array.GetSize() - 1);
    array.m_aElements.resize(size);
}

void CWorld::Insert(CArray& array, int index, int32_t value)
{
    // Tested before the array grows, so a refused insert changes nothing and takes no reference.
    // Index 65535 is the last that can be filled.
    if (index < 0 || std::max(index, array.GetSize()) >= kMaxArraySize)
        return;
    if (index > array.GetSize())
        Resize(array, index);
    array.m_aElements.insert(array.m_aElements.begin() + index, value);
    if (array.m_bHoldsObjects)
        AddRef(value);
}

void CWorld::Remove(CArray& array, int index)
{
    if (!array.Has(index))
        return;
    // The object is read from the element, so it must be released before the element is erased.
    if (array.m_bHoldsObjects)
        Release(array.m_aElements[index]);
    array.m_aElements.erase(array.m_aElements.begin() + index);
}
