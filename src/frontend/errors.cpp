#include "frontend/errors.h"

namespace {

struct CErrorText {
    EError m_nError = eErrorNone;
    const char* m_pText = nullptr;
};

// Tools match these texts, so their spelling stays as it is.
constexpr CErrorText kErrorTexts[] = {
    {eErrorBinaryOperands, "Dual opearator requires exactly 2 parameters"},
    {eErrorUnaryOperands, "Prefix opearator requires exactly 1 parameters"},
    {eErrorUnpairedParenthesis, "Unpaired '('"},
    {eErrorInvalidType, "Invalid type"},
    {eErrorExpectedAssignmentTarget, "Expected variable name before '='"},
    {eErrorNoSuitableFunction, "Cannot find suitable function"},
    {eErrorCommaOutsideCall, "Found ',' without coresponding function"},
    {eErrorUnknownIdentifier, "Unknown variable, function or constants"},
    {eErrorUnknownMember, "Unknown member or function"},
    {eErrorExpectedCommandName, "Expected command name"},
    {eErrorExpectedClassName, "Expected class name"},
    {eErrorExpectedStateName, "Expected state name"},
    {eErrorExpectedEventName, "Expected event name"},
    {eErrorExpectedOpenBrace, "Expected '{'"},
    {eErrorExpectedCloseBrace, "Expected '}'"},
    {eErrorVariableDefined, "variable already defined"},
    {eErrorExpectedVariableName, "Expected variable name"},
    {eErrorExpectedSemicolon, "Expected ';'"},
    {eErrorExpectedOpenParenthesis, "Expected '('"},
    {eErrorExpectedCloseParenthesis, "Expected ')'"},
    {eErrorExpectedObject, "Expected object before '.'"},
    {eErrorExpectedEndOfFile, "Expected end of file"},
    {eErrorIllegalBreak, "Illegal 'break'"},
    {eErrorIllegalContinue, "Illegal 'continue'"},
    {eErrorUnexpectedCloseBrace, "Unexpected '}'"},
    {eErrorUnknownState, "Unknown state name"},
    {eErrorStateDefined, "State already defined"},
    {eErrorFunctionDefined, "Function already defined"},
    {eErrorUndefinedState, "Undefined state"},
    {eErrorIllegalParameters, "Illegal combination of parameters"},
    {eErrorExpectedDelay, "Expected delay value"},
    {eErrorUnknownEvent, "Unknown kind of event"},
    {eErrorUnknownCommand, "Unknown kind of command"},
    {eErrorEventDefined, "Event already defined"},
    {eErrorCommandDefined, "Command already defined"},
    {eErrorReadOnlyVariable, "Variable is readonly"},
    {eErrorEnumOutsideClass, "Enum must be declared as a class member"},
    {eErrorExpectedQuotedString, "Expected quoted string"},
    {eErrorExpectedButton, "Expected button's caption or enum variable"},
    {eErrorUnexpectedCloseParenthesis, "Unexpected ')'"},
    {eErrorNotDotCallable, "using this function after dot is illegal"},
    {eErrorExpectedConstantName, "expected constant name"},
    {eErrorExpectedAssign, "expected '='"},
    {eErrorExpectedValue, "expected value"},
    {eErrorExpectedReturnType, "expected return type name"},
    {eErrorConstantDefined, "constant already defined"},
    {eErrorUnknownType, "unknown type"},
    {eErrorExpectedTranslation, "expected string to translate"},
    {eErrorButtonDefined, "button caption already defined"},
    {eErrorDescriptionDefined, "description already defined"},
    {eErrorPriorityDefined, "priority already defined"},
    {eErrorHotkeyDefined, "hotkey already defined"},
    {eErrorHiddenDefined, "hidden already defined"},
    {eErrorAdvancedDefined, "advanced already defined"},
    {eErrorItemDefined, "item already defined"},
    {eErrorExpectedDescription, "expected description"},
    {eErrorPriorityRange, "priority out of range [0-255]"},
    {eErrorExpectedColon, "expected ':'"},
    {eErrorStateChangeInState, "Illegal 'state' set in state body"},
    {eErrorUndefinedFunction, "Undefined function"},
    {eErrorInvalidReturnType, "Invalid return type"},
    {eErrorInvalidArrayType, "Invalid array type"},
    {eErrorExpectedReturn, "Expected return expression"},
    {eErrorArrayOperationOnArgument, "Illegal array operation inside function"},
};

} // namespace

const char* GetErrorText(EError error)
{
    for (const CErrorText& row : kErrorTexts) {
        if (row.m_nError == error)
            return row.m_pText;
    }
    return "Internal compiler error";
}
