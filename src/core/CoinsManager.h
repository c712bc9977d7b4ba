#pragma once
// CoinsManager: the coin balance, app-wide (it hangs under the data controller). Coins come
// from the coin reward dialogs and buy coin-priced pictures. The balance lives in the
// preference store under "CoinsKey" and every change is written at once; a stored balance
// that is unusable (not a whole number, negative, implausibly large) reads as 0, is logged,
// and stays as it is until a real change.

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace Vellumink::Core {

class CoinsManager : public Engine::Component {
public:
    int coins = 0;
    // Raised with the new balance after every change.
    Engine::Event<int> onCoinsChanged;

    void Awake() override { Init(); }
    void Start() override { Init(); }
    // Reads the stored balance.
    void Init();
    int GetCoins() const { return coins; }
    // Both store the new balance at once. Callers check the balance before they spend; the
    // balance is kept within 0 and the stored-count ceiling.
    void AddCoins(int value);
    void SubtractCoins(int value);
    void SaveCoins();
    // Raises the configuration's picture-for-coins success event when the last connectivity
    // check found the internet, its failure event otherwise.
    void BuyPictureForCoins();

    // The running controller's coin manager, or none.
    static CoinsManager* Current();
};

}  // namespace Vellumink::Core
