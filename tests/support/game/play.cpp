/*
 * Plays text steps against one script and gathers what it did and what went wrong. Play hands each
 * step to TakeStep, which splits off the expected number, lets Perform carry out the rest and
 * compares the two. Failed checks and unknown steps are reported to the game as faults, so they
 * come out of Audit together with its own.
 */
#include "support/game/play.h"

#include "support/game/game.h"
#include "support/text.h"

#include <optional>

namespace {

using Script = std::unique_ptr<CGameScript>;

std::optional<int32_t> Send(const std::vector<std::string>& words, CGame& game, CGameScript& script)
{
    CGameScript::Arguments arguments;
    for (size_t i = 2; i < words.size(); ++i)
        arguments.push_back(std::stoi(words[i]));

    const std::string& name = words.at(1);
    const auto result =
        words[0] == "command" ? script.SendCommand(name, arguments) : script.SendEvent(name, arguments);
    if (!result)
        game.ReportFault("the script does not handle " + name);
    return result;
}

std::optional<int32_t> Perform(const std::vector<std::string>& words, CGame& game, Script& script)
{
    const std::string& verb = words.at(0);
    if (verb == "command" || verb == "event")
        return Send(words, game, *script);
    if (verb == "references")
        return game.GetRefCount(std::stoi(words.at(1)));
    if (verb == "tick") {
        script->Tick(words.size() > 1 ? std::stoi(words[1]) : 1);
        return script->GetObject().GetWait();
    }

    if (verb == "answer") {
        game.SetResult(words.at(1), std::stoi(words.at(2)));
    } else if (verb == "reload") {
        const CSavedScript saved = script->Save();
        script.reset();
        // When Restore refuses the bytes, script stays null, which ends the loop in Play and is
        // reported there.
        script = game.Restore(saved);
    } else {
        game.ReportFault("unknown step " + verb);
    }
    return std::nullopt;
}

void TakeStep(const std::string& step, CGame& game, Script& script)
{
    const size_t arrow = step.find("->");
    const std::optional<int32_t> result = Perform(Split(step.substr(0, arrow), ' '), game, script);
    // "tick 2 -> 3" is cut at the arrow, and stoi skips the space before the 3. An empty result is
    // unequal to every number, so a step that gives nothing fails if it has an arrow.
    if (arrow != step.npos && result != std::stoi(step.substr(arrow + 2)))
        game.ReportFault(step + ", but gave " + (result ? std::to_string(*result) : "nothing"));
}

std::string Describe(const CNativeCall& call)
{
    if (call.GetName() != "Trace")
        return call.ToString();
    // Trace("go") is logged as just go, and a Trace of a number as that number.
    return call.m_aTexts.empty() ? std::to_string(call.m_aArguments[0]) : call.m_aTexts[0];
}

} // namespace

CPlayResult Play(const std::string& objectFile, const std::vector<std::string>& steps)
{
    CGame game;
    Script script = game.Start(objectFile);
    for (size_t i = 0; i < steps.size() && script; ++i)
        TakeStep(steps[i], game, script);
    if (!script)
        game.ReportFault("the script could not be loaded");
    // Audit lists whatever is still held as a leak, so the script has to be gone by then. The
    // calls are taken later still, so those made during its destruction are among them.
    script.reset();

    CPlayResult result{.m_strFaults = game.Audit()};
    for (const CNativeCall& call : game.TakeCalls()) {
        if (!call.IsInternal())
            result.m_aLog.push_back(Describe(call));
    }
    return result;
}
