#pragma once
// Where a run's time goes, by coarse phase, for `quintaro-sim --perfil`. Off (null) by
// default: then a phase marker costs one test of a pointer, and the markers sit at the
// level of a day or a competition, never inside a match step.
#include <chrono>

namespace quintaro::perfil {

enum Fase : int { outros, motor, escalacoes, fechamento, fimtemporada, NUM_FASES };

struct Medidor {
    double segundos[NUM_FASES] = {};
    Fase atual = outros;
    std::chrono::steady_clock::time_point desde = std::chrono::steady_clock::now();

    // Books the time since the last change to the phase running and switches to `f`.
    void muda(Fase f) {
        const auto agora = std::chrono::steady_clock::now();
        segundos[atual] += std::chrono::duration<double>(agora - desde).count();
        atual = f;
        desde = agora;
    }
};

inline Medidor* ativo = nullptr;

// Marks a stretch of code as phase `f`; the phase it interrupted resumes at its end.
class Trecho {
public:
    explicit Trecho(Fase f) {
        if (!ativo) return;
        anterior_ = ativo->atual;
        ativo->muda(f);
        medindo_ = true;
    }
    ~Trecho() {
        if (medindo_ && ativo) ativo->muda(anterior_);
    }
    Trecho(const Trecho&) = delete;
    Trecho& operator=(const Trecho&) = delete;

private:
    Fase anterior_ = outros;
    bool medindo_ = false;
};

} // namespace quintaro::perfil
