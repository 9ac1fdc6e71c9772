// The texts of the declared rights (security/DeclaredRights.h): the caption the staff
// window's rights page gives each, and the refusal its checks show.
#pragma once
#include "security/DeclaredRights.h"

#include <QString>
#include <vector>

namespace brv {

struct DeclaredRightText {
    Right right;
    const char* caption;  // as the rights page's box shows it ("&&" stands for one ampersand)
    const char* refusal;  // empty where no check shows one, or its checks show different ones
};

// Every declared right, area by area in the column order of the rights table.
const std::vector<DeclaredRightText>& DeclaredRights();
// The caption and refusal of a declared right; empty for a right that is not declared.
QString RightCaption(Right right);
QString RightRefusal(Right right);

} // namespace brv
