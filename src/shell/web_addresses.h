#pragma once

#include <string>

namespace tavrin::shell {

// Every web page the program opens. All are fixed https addresses; none is
// ever built from what the player types or from a field's text.
namespace web {

// The product's own pages sit under one base address.
inline const std::string kProductHost = "www.tavrinpoker.com";
inline const std::string kProductBase = "https://" + kProductHost;
inline const std::string kPokerRoomBonusPage = kProductBase + "/pokerrooms/";
inline const std::string kForumPage = kProductBase + "/forum/";

// The poker sites' public pages, opened when a site's client is missing.
inline const std::string kEmpirePoker = "https://www.empirepoker.com/";
inline const std::string kPartyPoker = "https://www.partypoker.com/";
inline const std::string kPacificPoker = "https://www.pacificpoker.com/";
inline const std::string kNoblePoker = "https://www.noblepoker.com/";
inline const std::string kUltimateBet = "https://www.ultimatebet.com/";
inline const std::string kAbsolutePoker = "https://www.absolutepoker.com/";
inline const std::string kParadisePoker = "https://www.paradisepoker.com/";

}  // namespace web
}  // namespace tavrin::shell
