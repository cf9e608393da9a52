#pragma once

#include <string>
#include <vector>

struct CPlayResult {
    // What the script did, in order: the argument of each Trace, and each other call that it asked for.
    std::vector<std::string> m_aLog{};
    // A line for each step that went wrong and each complaint of the game; empty when all is well.
    std::string m_strFaults{};
};

// Starts an object file in a game of its own, as the script of object #1, takes it through the steps and
// destroys it. A step that gives a number may end in "-> N", which that number must be.
//
//     command NAME ARGUMENT...    gives the routine's result
//     event NAME ARGUMENT...      gives the routine's result
//     tick [COUNT]                gives the ticks left to wait
//     references OBJECT           gives the number of references that the script holds
//     answer NATIVE RESULT        makes the native give that result from now on
//     reload                      saves the script, destroys it and goes on with the loaded one
CPlayResult Play(const std::string& objectFile,
                 const std::vector<std::string>& steps = {"command Initialize"});
