#pragma once

class CNode;
struct CTranslationContext;

// The expressions that read or write a place: a[i], target = value, and ++target or --target.
void TranslateElement(CNode* element, const CTranslationContext& context);
void TranslateAssignment(CNode* assignment, const CTranslationContext& context);
void TranslateIncrement(CNode* increment, const CTranslationContext& context);
