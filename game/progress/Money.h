#pragma once
// The player's money, "TotalMoney": every rule that changes it goes through here.
//   earned by a ride, credited when the game-over screen is left by play again or main menu;
//   a continue of a crashed ride costs 1500; a motorbike its price; the desert 10000 and the
//   city 12000.
// Each change reads the key and writes the new value at once (the store makes it durable).
// A purchase needs at least its price, so money never goes below 0; earnings have no cap,
// short of the largest amount the key can hold.

namespace game::money {

inline constexpr int kStartingMoney = 3500;
inline constexpr int kContinuePrice = 1500;
inline constexpr int kDesertPrice = 10000;
inline constexpr int kCityPrice = 12000;

/// The money now; 0 while the key is missing.
int Balance();
/// Whether the player has at least price.
bool CanAfford(int price);
/// Adds a ride's earnings (not below 0). Stops at the largest amount the key holds rather
/// than wrapping round into debt.
void Credit(int earned);
/// Takes price when the player has at least that much: true. Otherwise changes nothing.
bool Spend(int price);

}  // namespace game::money
