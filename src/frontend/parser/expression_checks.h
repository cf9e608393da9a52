#pragma once

#include "frontend/errors.h"

class CNode;

// Typing and translating recurse once for each level of the tree. This many levels, of statements and
// expressions together, take about a third of a stack of 8 MiB in a build with sanitizers.
constexpr int kMaxNesting = 4096;

// Each of these returns the first error that it finds, or eErrorNone. The room is the number of levels that
// the statements around the expression have left for it.

// An argument that passes has a type.
EError CheckArgument(const CNode& argument, int room);

// Takes the root of a whole expression, and the node of its last token.
EError CheckExpression(const CNode& root, const CNode& last, int room);
