#!/usr/bin/env python3
"""How the automatic coach manages the human clubs over whole seasons.

Plays one game per seed with quintaro-sim, the human coaches starting at the strongest
clubs (highest level) of a 20-club league, and sums up the "técnico ..." lines the
simulator prints at each season end: the seasons spent with a first-division club, the
first-division places, the cash at the end, and how often loans, stadium works, sale
listings, friendlies and the stored line-up were used.

  ferramentas/tecnicos.py [--sim build/quintaro-sim] [--pasta build/jogo] [--liga Brasil]
                          [--humanos 3] [--temporadas 10] [--sementes 1,2,3]
"""
import argparse
import re
import statistics
import subprocess
import sys

LINHA = re.compile(
    r"^   técnico (?P<tecnico>.+?): (?P<clube>.+), (?P<divisao>\d+)ª divisão, (?P<lugar>\d+)º lugar, "
    r"caixa \$(?P<caixa>.+?); empréstimos (?P<emprestimos>\d+), obras (?P<obras>\d+), à venda (?P<venda>\d+), "
    r"amistosos (?P<amistosos>\d+), escalação salva (?P<salva>\S+)$")


def dinheiro(texto):
    """The simulator's money text ("12 milhões 345 mil", "-3 milhões ", "800 mil") in whole $."""
    negativo = texto.strip().startswith("-")
    numeros = [int(n) for n in re.findall(r"\d+", texto)]
    unidades = []
    if "bilh" in texto:
        unidades.append(10**9)
    if "milh" in texto:
        unidades.append(10**6)
    if "mil" in texto.replace("milh", ""):
        unidades.append(10**3)
    valor = sum(n * u for n, u in zip(numeros, unidades)) if unidades else (numeros[0] if numeros else 0)
    return -valor if negativo else valor


def mais_fortes(sim, pasta, liga, n):
    saida = subprocess.run([sim, "--pasta", pasta, "--catalogo"], capture_output=True, text=True, check=True).stdout
    clubes, dentro = [], False
    for linha in saida.splitlines():
        if linha.startswith("== "):
            dentro = linha[3:].startswith(liga + " (")
            continue
        m = re.match(r"^   (.+?)\s+nivel\s+(\d+)", linha)
        if dentro and m:
            clubes.append((int(m.group(2)), m.group(1).strip()))
    clubes.sort(key=lambda c: -c[0])
    return [nome for _, nome in clubes[:n]]


def main():
    a = argparse.ArgumentParser()
    a.add_argument("--sim", default="build/quintaro-sim")
    a.add_argument("--pasta", default="build/jogo")
    a.add_argument("--liga", default="Brasil")
    a.add_argument("--humanos", type=int, default=3)
    a.add_argument("--temporadas", type=int, default=10)
    a.add_argument("--sementes", default="1,2,3")
    op = a.parse_args()

    times = mais_fortes(op.sim, op.pasta, op.liga, op.humanos)
    print("clubes:", ", ".join(times))
    temporadas, lugares, caixas, total_demitidos = [], [], [], []
    for semente in op.sementes.split(","):
        cmd = [op.sim, "--pasta", op.pasta, "--semente", semente, "--novo-jogo", "--ligas", op.liga, "--formato", "20",
               "--humanos", str(op.humanos), "--times", ",".join(times), "--temporadas", str(op.temporadas)]
        saida = subprocess.run(cmd, capture_output=True, text=True, check=True).stdout
        # The season-end report comes after its "== Temporada" line; a coach without a club has no line.
        por_temporada = []
        for linha in saida.splitlines():
            if linha.startswith("== Temporada "):
                por_temporada.append([])
            m = LINHA.match(linha)
            if m and por_temporada:
                por_temporada[-1].append(m.groupdict())
        linhas = [l for t in por_temporada for l in t]
        demitidos = sum(int(m.group(1)) for m in re.finditer(r"demitidos \d+ \(computador \d+, humanos (\d+)\)", saida))
        total_demitidos.append(demitidos)
        primeira = sum(l["divisao"] == "1" for l in linhas)
        com_emprestimo = sum(any(int(l["emprestimos"]) > 0 for l in t) for t in por_temporada)
        print(f"semente {semente}: {len(linhas)} temporadas de técnico, {primeira} na 1ª divisão; "
              f"temporadas com empréstimos {com_emprestimo}/{len(por_temporada)}; técnicos demitidos {demitidos}")
        for t, grupo in enumerate(por_temporada, 1):
            print(f"  {t:2d}: " + " | ".join(
                f"{l['divisao']}ª {int(l['lugar']):2d}º ${dinheiro(l['caixa']) / 1e6:6.1f}M "
                f"E{l['emprestimos']} O{l['obras']} V{l['venda']} A{l['amistosos']} S{l['salva'][0]}" for l in grupo))
        temporadas += linhas
        lugares += [int(l["lugar"]) for l in linhas if l["divisao"] == "1"]
        ultimas = por_temporada[-1] if por_temporada else []
        caixas += [dinheiro(l["caixa"]) for l in ultimas]
    if not temporadas:
        sys.exit("nenhuma linha de técnico na saída")
    primeira = sum(l["divisao"] == "1" for l in temporadas)
    print(f"total: {primeira}/{len(temporadas)} temporadas na 1ª divisão ({100 * primeira / len(temporadas):.0f} %), "
          f"lugar mediano na 1ª {statistics.median(lugares) if lugares else '-'}, "
          f"caixa mediano ao fim ${statistics.median(caixas) / 1e6:.1f}M, demissões {sum(total_demitidos)}")


if __name__ == "__main__":
    main()
