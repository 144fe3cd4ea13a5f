// The game's one reminder.
#pragma once

#include "rkgamekit/services/prompts/RKLocalNotifications.hpp"

namespace game {

// A single window from 7 to 20 bounds the reminder, and dontReschedule is off for it.
inline const rk::LocalNotificationRecord BasicLocalNotification{
    .alert = "Come and play Gloop Groove!",
    .badge = 0,
    .sound = "default",
    .timeWindow = {{.from = 7, .to = 20, .dontReschedule = false}}};

} // namespace game
