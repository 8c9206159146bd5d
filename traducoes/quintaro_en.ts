<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="pt_BR">
<context>
    <name>quintaro</name>
    <message>
        <location filename="../codigo/cli/main.cpp" line="+63"/>
        <source>Uso: quintaro-sim [--pasta PASTA] [--semente N] --catalogo
     quintaro-sim [--pasta PASTA] [--semente N] --carregar ARQUIVO [--jogar | --dias N | --temporadas N]
                  [--soma] [--perfil] [--balanco] [--salvar ARQUIVO]
     quintaro-sim [--pasta PASTA] [--semente N] --novo-jogo --ligas PAIS,... [--formato 20|10]
                  [--estaduais] [--sem-copa] [--sem-continentais] [--sem-selecoes] [--personalizado]
                  [--humanos N] [--times TIME,...] [--nomes NOME,...] [--jogar | --dias N | --temporadas N]
                  [--soma] [--perfil] [--balanco]
                  [--salvar ARQUIVO]
     quintaro-sim [--pasta PASTA] [--semente N] --partida &quot;CLUBE A&quot; &quot;CLUBE B&quot;
  --pasta PASTA       pasta do jogo (com teams/, img/, sons/, sav/); tudo fica nela. Sem ela,
                      o mundo instalado junto com os times e jogos salvos da sua pasta de dados
  --semente N         sorteios reproduzíveis a partir de N
  --idioma pt|en      idioma dos textos (sem ele, o do sistema)
  --catalogo          lista os clubes jogáveis de teams/ por país
  --carregar ARQUIVO  continua um jogo salvo
  --salvar ARQUIVO    salva o jogo ao fim da execução
  --jogar             joga os dias até o fim da liga da temporada (resultados e tabelas)
  --dias N            joga N dias de jogos
  --temporadas N      joga N temporadas completas (campeões, artilheiros, acesso e rebaixamento)
  --soma              mostra a soma de verificação do jogo ao fim (para repetição)
  --perfil            com --temporadas: partidas por segundo e parte de cada fase
  --balanco           com --temporadas: só o equilíbrio do mundo, temporada a temporada (força da
                      1ª divisão, idades, aposentadorias, campeões, receita contra salários)
  --novo-jogo         monta um jogo novo e mostra o resumo
  --ligas PAIS,...    ligas jogadas (nomes ou códigos de país)
  --formato 20|10     clubes por divisão (padrão 20)
  --estaduais         joga os estaduais (só com o Brasil)
  --sem-copa, --sem-continentais, --sem-selecoes  desliga essas competições
  --personalizado     os países de --ligas formam um campeonato personalizado
  --humanos N         treinadores humanos (1 a 6)
  --times TIME,...    time de cada treinador (arquivo ou nome); sem ele, os primeiros da 1ª divisão
  --nomes NOME,...    nome de cada treinador
  --partida A B       joga uma partida entre dois clubes (nomes abreviados)
  ARQUIVO sem pasta é um jogo de PASTA/sav (sem --pasta, da sav/ da sua pasta de dados);
  com pasta, é o próprio caminho do arquivo.
  &quot;.s10&quot; é acrescentado se o nome não terminar nele; nomes vazios, só de pontos
  ou longos demais são recusados.
</source>
        <translation>Usage: quintaro-sim [--pasta FOLDER] [--semente N] --catalogo
       quintaro-sim [--pasta FOLDER] [--semente N] --carregar FILE [--jogar | --dias N | --temporadas N]
                    [--soma] [--perfil] [--balanco] [--salvar FILE]
       quintaro-sim [--pasta FOLDER] [--semente N] --novo-jogo --ligas COUNTRY,... [--formato 20|10]
                    [--estaduais] [--sem-copa] [--sem-continentais] [--sem-selecoes] [--personalizado]
                    [--humanos N] [--times TEAM,...] [--nomes NAME,...] [--jogar | --dias N | --temporadas N]
                    [--soma] [--perfil] [--balanco]
                    [--salvar FILE]
       quintaro-sim [--pasta FOLDER] [--semente N] --partida &quot;CLUB A&quot; &quot;CLUB B&quot;
  --pasta FOLDER      the game folder (with teams/, img/, sons/, sav/); everything stays in it. Without it,
                      the installed world together with the teams and saved games of your data folder
  --semente N         draws repeatable from N
  --idioma pt|en      language of the texts (without it, the system&apos;s)
  --catalogo          lists the playable clubs of teams/ by country
  --carregar FILE     continues a saved game
  --salvar FILE       saves the game at the end of the run
  --jogar             plays the days until the end of the season&apos;s league (results and tables)
  --dias N            plays N match days
  --temporadas N      plays N complete seasons (champions, top scorers, promotion and relegation)
  --soma              shows the game&apos;s checksum at the end (for repetition)
  --perfil            with --temporadas: matches per second and the share of each phase
  --balanco           with --temporadas: only the balance of the world, season by season (strength of
                      the 1st division, ages, retirements, champions, income against wages)
  --novo-jogo         builds a new game and shows the summary
  --ligas COUNTRY,... leagues played (country names or codes)
  --formato 20|10     clubs per division (default 20)
  --estaduais         plays the state championships (only with Brazil)
  --sem-copa, --sem-continentais, --sem-selecoes  switch those competitions off
  --personalizado     the countries of --ligas form a custom league
  --humanos N         human managers (1 to 6)
  --times TEAM,...    each manager&apos;s team (file or name); without it, the first ones of the 1st division
  --nomes NAME,...    each manager&apos;s name
  --partida A B       plays a match between two clubs (short names)
  A FILE without a folder is a game in FOLDER/sav (without --pasta, in the sav/ of your data folder);
  with a folder, it is the file&apos;s own path.
  &quot;.s10&quot; is added if the name does not end in it; empty names, names of dots only
  or names too long are refused.
</translation>
    </message>
    <message>
        <location line="+76"/>
        <source>Jogo %1: temporada %2, dia %3, %4 clubes, %5 seleções, %6 jogadores, %7 técnicos
</source>
        <translation>Game %1: season %2, day %3, %4 clubs, %5 national teams, %6 players, %7 managers
</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Não há jogo para salvar: use --carregar ou --novo-jogo
</source>
        <translation>There is no game to save: use --carregar or --novo-jogo
</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+136"/>
        <source>Nome de jogo salvo inválido: &quot;%1&quot;
</source>
        <translation>Invalid saved game name: &quot;%1&quot;
</translation>
    </message>
    <message>
        <location line="-126"/>
        <source>Temporadas jogadas: %1
</source>
        <translation>Seasons played: %1
</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Dias jogados: %1
</source>
        <translation>Days played: %1
</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Soma: %1
</source>
        <translation>Checksum: %1
</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Jogo salvo em %1
</source>
        <translation>Game saved to %1
</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Nenhum clube encontrado em %1
</source>
        <translation>No club found in %1
</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>   %1 nivel %2</source>
        <translation>   %1 level %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>  estado %1</source>
        <translation>  state %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>
Resumo por país (clubes jogáveis):
</source>
        <translation>
Summary by country (playable clubs):
</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 %2 clubes%3
</source>
        <translation>%1 %2 clubs%3
</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>  [liga oferecida]</source>
        <translation>  [league offered]</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Total: %1 arquivos, %2 países, %3 ligas oferecidas
</source>
        <translation>Total: %1 files, %2 countries, %3 leagues offered
</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Falta o valor de %1
</source>
        <translation>Missing the value of %1
</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Idioma desconhecido: %1 (pt ou en)</source>
        <translation>Unknown language: %1 (pt or en)</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Opção desconhecida: %1
</source>
        <translation>Unknown option: %1
</translation>
    </message>
    <message>
        <location filename="../codigo/competicoes/campanhas.cpp" line="+146"/>
        <source>Campeão</source>
        <comment>colocação</comment>
        <translation>Champions</translation>
    </message>
    <message>
        <location line="+13"/>
        <location line="+4"/>
        <source>Na %1 divisão</source>
        <translation>In the %1 division</translation>
    </message>
    <message>
        <location line="-2"/>
        <location line="+5"/>
        <location line="+3"/>
        <source>Joga %1</source>
        <translation>In the %1</translation>
    </message>
    <message>
        <location line="-4"/>
        <location line="+3"/>
        <source>Joga 1ª Fase</source>
        <translation>In the 1st round</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Joga 1ª fase</source>
        <translation>In the 1st round</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>Nacional:</source>
        <translation>League:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>2ª divisão:</source>
        <translation>2nd division:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>3ª divisão:</source>
        <translation>3rd division:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>4ª divisão:</source>
        <translation>4th division:</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../codigo/competicoes/rankings.cpp" line="+126"/>
        <source>Copa:</source>
        <translation>Cup:</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../codigo/competicoes/rankings.cpp" line="-12"/>
        <source>Mundial:</source>
        <translation>Club World Cup:</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../codigo/competicoes/rankings.cpp" line="+13"/>
        <source>Estadual:</source>
        <translation>State:</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Libertadores</source>
        <translation>Libertadores</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../codigo/gestao/painelclube.cpp" line="+210"/>
        <source>Liga dos Campeões</source>
        <translation>Champions League</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sul- Americana</source>
        <translation>Copa Sudamericana</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Liga Europa</source>
        <translation>Europa League</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../codigo/gestao/painelclube.cpp" line="-7"/>
        <source>Camp. %1</source>
        <comment>estadual</comment>
        <translation>%1 Championship</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mundial</source>
        <comment>competição</comment>
        <translation>Club World Cup</translation>
    </message>
    <message>
        <location filename="../codigo/competicoes/rankings.cpp" line="-16"/>
        <source>Copa do Mundo:</source>
        <translation>World Cup:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copa América:</source>
        <translation>Copa América:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Eurocopa:</source>
        <translation>European Championship:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Libertadores:</source>
        <translation>Copa Libertadores:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Liga Campeões:</source>
        <translation>Champions League:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sul-Americana:</source>
        <translation>Copa Sudamericana:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Liga Europa:</source>
        <translation>Europa League:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Nacional 1ª divisão: %1 (%2)</source>
        <translation>League, 1st division: %1 (%2)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Nacional 2ª divisão:</source>
        <translation>League, 2nd division:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nacional 3ª divisão:</source>
        <translation>League, 3rd division:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nacional 4ª divisão:</source>
        <translation>League, 4th division:</translation>
    </message>
    <message>
        <location filename="../codigo/competicoes/sorteios.cpp" line="+488"/>
        <source>Erro no jogo, reinstale os times</source>
        <translation>Game error: please reinstall the teams</translation>
    </message>
    <message>
        <location filename="../codigo/dados/arquivosclube.cpp" line="+255"/>
        <source>Não foi possível gravar o arquivo %1</source>
        <translation>Could not write the file %1</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Nome de arquivo inválido: %1</source>
        <translation>Invalid file name: %1</translation>
    </message>
    <message>
        <location filename="../codigo/dados/jogosalvo.h" line="+33"/>
        <source>Erro ao salvar, verifique se você tem permisão para salvar ou se não existe a pasta sav</source>
        <translation>Error saving: check that you have permission to save and that the sav folder exists</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Erro ao carregar o arquivo</source>
        <translation>Error loading the file</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Este arquivo não é válido ou está corrompido</source>
        <translation>This file is not valid or is corrupted</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>O arquivo já existe, sobrescreve-lo?</source>
        <translation>The file already exists. Overwrite it?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Deseja apagar mesmo o arquivo?</source>
        <translation>Do you really want to delete the file?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>arquivo inválido</source>
        <translation>invalid file</translation>
    </message>
    <message>
        <location filename="../codigo/dados/vocabulario.cpp" line="+48"/>
        <source>Col</source>
        <comment>sigla da habilidade</comment>
        <translation>Pos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Def</source>
        <comment>sigla da habilidade</comment>
        <translation>Pen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ref</source>
        <comment>sigla da habilidade</comment>
        <translation>Ref</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sai</source>
        <comment>sigla da habilidade</comment>
        <translation>Rus</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Arm</source>
        <comment>sigla da habilidade</comment>
        <translation>Pla</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cab</source>
        <comment>sigla da habilidade</comment>
        <translation>Hea</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cru</source>
        <comment>sigla da habilidade</comment>
        <translation>Cro</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Des</source>
        <comment>sigla da habilidade</comment>
        <translation>Tac</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dri</source>
        <comment>sigla da habilidade</comment>
        <translation>Dri</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fin</source>
        <comment>sigla da habilidade</comment>
        <translation>Fin</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mar</source>
        <comment>sigla da habilidade</comment>
        <translation>Mar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pas</source>
        <comment>sigla da habilidade</comment>
        <translation>Pas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Res</source>
        <comment>sigla da habilidade</comment>
        <translation>Sta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vel</source>
        <comment>sigla da habilidade</comment>
        <translation>Pac</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Alemão</source>
        <translation>German</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Argentino</source>
        <translation>Argentine</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Boliviano</source>
        <translation>Bolivian</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Brasileiro</source>
        <translation>Brazilian</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Chileno</source>
        <translation>Chilean</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Chinês</source>
        <translation>Chinese</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Colombiano</source>
        <translation>Colombian</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Equatoriano</source>
        <translation>Ecuadorian</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Escocês</source>
        <translation>Scottish</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Espanhol</source>
        <translation>Spanish</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Francês</source>
        <translation>French</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Grego</source>
        <translation>Greek</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Holandês</source>
        <translation>Dutch</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Inglês</source>
        <translation>English</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Italiano</source>
        <translation>Italian</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Japonês</source>
        <translation>Japanese</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Mexicano</source>
        <translation>Mexican</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Paraguaio</source>
        <translation>Paraguayan</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Peruano</source>
        <translation>Peruvian</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Português</source>
        <translation>Portuguese</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Russo</source>
        <translation>Russian</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sueco</source>
        <translation>Swedish</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Suiço</source>
        <translation>Swiss</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Turco</source>
        <translation>Turkish</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ucraniano</source>
        <translation>Ukrainian</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Uruguaio</source>
        <translation>Uruguayan</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Venezuelano</source>
        <translation>Venezuelan</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Personalizado</source>
        <translation>Custom</translation>
    </message>
    <message>
        <location line="+55"/>
        <source>G</source>
        <comment>letra da posição</comment>
        <translation>G</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>L</source>
        <comment>letra da posição</comment>
        <translation>B</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Z</source>
        <comment>letra da posição</comment>
        <translation>D</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>M</source>
        <comment>letra da posição</comment>
        <translation>M</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A</source>
        <comment>letra da posição</comment>
        <translation>F</translation>
    </message>
    <message>
        <location filename="../codigo/editor/baseequipes.cpp" line="+81"/>
        <source>Dados do jogador inválidos</source>
        <translation>Invalid player details</translation>
    </message>
    <message>
        <location line="+73"/>
        <source>Nome do jogador em Branco</source>
        <translation>Player name is blank</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nome do jogador</source>
        <translation>Player name</translation>
    </message>
    <message>
        <location filename="../codigo/editor/dialogosequipe.cpp" line="+56"/>
        <location filename="../codigo/interface/telaselenco.cpp" line="+26"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../codigo/interface/telaselenco.cpp" line="+1"/>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <location filename="../codigo/gestao/amistosos.cpp" line="+46"/>
        <source>Camp. nacional se inicia em </source>
        <translation>National league starts on </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Camp. estadual se inicia em </source>
        <translation>State championship starts on </translation>
    </message>
    <message>
        <location filename="../codigo/gestao/carreira.cpp" line="+415"/>
        <source>%1, %2 resolveu lhe demitir,%3.</source>
        <translation>%1, %2 have decided to sack you: %3.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Para seu lugar foi contratado %1</source>
        <translation>Replacement: %1</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>nosso time está fora do próximo campeonato nacional. Boa sorte em um novo clube</source>
        <translation>our team is out of the next national league. Good luck at a new club</translation>
    </message>
    <message>
        <location line="+228"/>
        <source>conforme você solicitou, boa sorte no próximo clube</source>
        <translation>as you requested. Good luck at your next club</translation>
    </message>
    <message>
        <location filename="../codigo/gestao/computador.cpp" line="+217"/>
        <source>Vendido ao %1 por $%2</source>
        <translation>Sold to %1 for $%2</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Não houve compradores</source>
        <translation>There were no buyers</translation>
    </message>
    <message>
        <location filename="../codigo/gestao/condicao.h" line="+13"/>
        <source>Temos o pesar de comunicar que o jogador faleceu após o treinamento de hoje, teve um infarto cardíaco. Sua idade avançada contribuiu pra isso.</source>
        <translation>We regret to announce that the player died of a heart attack after today&apos;s training session. His advanced age was a contributing factor.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>O seu clube foi responsabilizado pela morte e irá perder 5 pontos no campeonato.</source>
        <translation>Your club has been held responsible for his death and will lose 5 points in the league.</translation>
    </message>
    <message>
        <location filename="../codigo/gestao/contratos.cpp" line="+42"/>
        <source>Este jogador não pode receber proposta de contrato.</source>
        <translation>This player cannot be offered a contract.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Escolha a duração do contrato.</source>
        <translation>Choose the length of the contract.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Digite um salário válido, maior que zero.</source>
        <translation>Enter a valid wage, greater than zero.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Salário maior que o limite para este jogador que é %1</source>
        <translation>Wage above this player&apos;s limit, which is %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Jogador recusou, exige um mínimo de: </source>
        <translation>The player refused. He wants at least: </translation>
    </message>
    <message>
        <location filename="../codigo/gestao/contratos.h" line="+14"/>
        <source>6 meses</source>
        <translation>6 months</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>1 ano</source>
        <translation>1 year</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>2 anos</source>
        <translation>2 years</translation>
    </message>
    <message>
        <location filename="../codigo/gestao/escolhas.h" line="+14"/>
        <source>Selecione pelo menos uma liga</source>
        <translation>Select at least one league</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Este time já é de um treinador humano</source>
        <translation>This team already has a human manager</translation>
    </message>
    <message>
        <location filename="../codigo/gestao/financas.cpp" line="+299"/>
        <source>Nossos engenheiros informaram que ainda não existe tecnologia suficiente para expandir o estádio com o número solicitado.</source>
        <translation>Our engineers report that the technology to expand the stadium by the number requested does not exist yet.</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Custo total da obra, incluindo o custo do projeto inicial: $%1
Data prevista para o fim da obra:%2</source>
        <translation>Total cost of the works, including the initial design: $%1
Expected completion date: %2</translation>
    </message>
    <message>
        <location filename="../codigo/gestao/mercado.cpp" line="+375"/>
        <location line="+18"/>
        <location line="+26"/>
        <source>Jogador não disponível.</source>
        <translation>Player not available.</translation>
    </message>
    <message>
        <location line="-37"/>
        <source>Jogador não disponível para venda.</source>
        <translation>Player not available for sale.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Digite um valor válido, em milhares de $.</source>
        <translation>Enter a valid amount, in thousands of $.</translation>
    </message>
    <message>
        <location line="+197"/>
        <source>1 mil =&gt; 100 mil</source>
        <translation>1 thousand =&gt; 100 thousand</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>101 mil =&gt; 500 mil</source>
        <translation>101 thousand =&gt; 500 thousand</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>501 mil =&gt; 1 milhão </source>
        <translation>501 thousand =&gt; 1 million </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1 milhão =&gt; 3 milhões</source>
        <translation>1 million =&gt; 3 million</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>3 milhões =&gt; 5 milhões</source>
        <translation>3 million =&gt; 5 million</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>5 milhões =&gt; 10 milhões</source>
        <translation>5 million =&gt; 10 million</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>mais 10 milhões</source>
        <translation>over 10 million</translation>
    </message>
    <message>
        <location filename="../codigo/gestao/mercado.h" line="+17"/>
        <source>Você não pode adquirir mais jogadores pois já têm o limite de 28 no seu elenco</source>
        <translation>You cannot sign more players: your squad already has the limit of 28</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Você pode ter no máximo 2 jogadores emprestados no seu time.</source>
        <translation>You can have at most 2 players on loan in your team.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Jogador comprado com sucesso.</source>
        <translation>Player signed successfully.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> se recusou a transferir para o seu time.</source>
        <translation> refused to join your team.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sua proposta não foi aceita</source>
        <translation>Your offer was not accepted</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> não demonstrou interesse em jogar, por empréstimo, no seu modesto time.</source>
        <translation> showed no interest in joining your modest team on loan.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Valor maior que seu dinheiro em caixa</source>
        <translation>Amount greater than your cash</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>O clube dono do jogador já tem o limite de 28 jogadores no elenco, ele só poderá voltar quando houver um lugar.</source>
        <translation>The player&apos;s owning club already has the limit of 28 players in its squad; he can only return when there is room.</translation>
    </message>
    <message>
        <location filename="../codigo/gestao/painelclube.cpp" line="-32"/>
        <source> - %1 colocado</source>
        <translation> - %1 place</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Casa</source>
        <comment>mando do jogo</comment>
        <translation>Home</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Fora</source>
        <comment>mando do jogo</comment>
        <translation>Away</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1ª rodada/%2 turno</source>
        <translation>Round %1/%2 stage</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 jogo</source>
        <comment>ordinal da partida num confronto</comment>
        <translation>%1 leg</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../codigo/interface/telahistoricoclube.cpp" line="+56"/>
        <source>Amistoso</source>
        <translation>Friendly</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Amistoso Internacional</source>
        <translation>International Friendly</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>1ª fase - </source>
        <translation>1st round - </translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Oitavas de final - </source>
        <translation>Round of 16 - </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Quartas de final - </source>
        <translation>Quarter-final - </translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Semi-final - </source>
        <translation>Semi-final - </translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+7"/>
        <source>Final - </source>
        <translation>Final - </translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Taça Libertadores</source>
        <translation>Copa Libertadores</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Liga Europa da UEFA</source>
        <translation>UEFA Europa League</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Copa Sul-Americana</source>
        <translation>Copa Sudamericana</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>oitavas de final</source>
        <translation>round of 16</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>quartas de final</source>
        <translation>quarter-final</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>semi-final</source>
        <translation>semi-final</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>final</source>
        <translation>final</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Mundial Interclubes</source>
        <translation>Club World Cup</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Japão</source>
        <translation>Japão</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>1 jogo</source>
        <translation>1 match</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1 jogos</source>
        <translation>%1 matches</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>1 empate</source>
        <translation>1 draw</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1 empates</source>
        <translation>%1 draws</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Histórico de Confrontos %1 (%2)</source>
        <translation>Head-to-head: %1 (%2)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Este é o primeiro jogo entre estes times</source>
        <translation>This is the first match between these teams</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Último jogo %1: %2</source>
        <translation>Last match %1: %2</translation>
    </message>
    <message>
        <location filename="../codigo/gestao/textosmensagem.h" line="+10"/>
        <source>Seja bem vind@ ao nosso clube. Estamos em busca de uma grande campanha, não aceitaremos uma má gestão financeira. Boa sorte!</source>
        <translation>Welcome to our club. We are aiming for a great season and we will not accept poor financial management. Good luck!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>O jogador simplesmente cuspiu na cara do árbitro. 10 jogos de suspensão até que foi uma pena leve.</source>
        <translation>The player simply spat in the referee&apos;s face. A 10-match ban was, if anything, a light sentence.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ele foi punido com 10 jogos por ofensas morais ao árbitro. Essa pena foi bem pesada.</source>
        <translation>He was given a 10-match ban for insulting the referee. That was a very heavy sentence.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>O STJD puniu o jogador por um carrinho desleal por trás, 5 jogos foi uma pena dura demais.</source>
        <translation>The disciplinary tribunal punished the player for a reckless tackle from behind; 5 matches was far too harsh.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>O jogador pegou uma suspensão de 5 jogos por ter agredido intencionalmente o adversário.</source>
        <translation>The player got a 5-match ban for deliberately assaulting an opponent.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>O jogador deu uma cotovelada no adversário. Nós da diretoria achamos que 5 jogos foi uma pena execessiva.</source>
        <translation>The player elbowed an opponent. We on the board think 5 matches was an excessive sentence.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>O jogador foi punido por ter dado um carrinho desleal por trás, pegou 3 jogos de suspensão.</source>
        <translation>The player was punished for a reckless tackle from behind and got a 3-match ban.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>O jogador pegou uma suspensão de 3 jogos por ter dado uma cotovelada no adversário.</source>
        <translation>The player got a 3-match ban for elbowing an opponent.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>O jogador parou violentamente uma jogada de gol do adversário, pegou 3 jogos de suspensão. Nós achamos que ele não merecia estes 3 jogos! Estão de marcação com nosso time.</source>
        <translation>The player violently stopped a clear goal-scoring chance and got a 3-match ban. We think he did not deserve those 3 matches! They have it in for our team.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>O jogador deu um soco na cara do zagueiro adversário, 3 jogos até que foi uma pena leve.</source>
        <translation>The player punched the opposing centre-back in the face; 3 matches was, if anything, a light sentence.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pegou 3 jogos ao dividir violentamente a bola com o goleiro, que quase quebra a perna.</source>
        <translation>He got 3 matches for a violent challenge on the goalkeeper, who nearly broke his leg.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fez uma falta desleal no adversário, o juiz deu uma exagerada na sumula, por isso deram 2 jogos de suspensão.</source>
        <translation>He committed a cynical foul; the referee exaggerated it in his report, so he was given a 2-match ban.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>O jogador deu uma tesoura no adversário, será que ele pensa que futebol é luta-livre?</source>
        <translation>The player scissor-tackled an opponent. Does he think football is wrestling?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Depois de um bate boca com o árbitro foi expulso e o tribunal lhe deu 2 jogos de suspensão.</source>
        <translation>After a row with the referee he was sent off, and the tribunal gave him a 2-match ban.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>O tribunal disse que o jogador é muito violento, deram-lhe 2 jogos de suspensão. Nós da diretoria estamos preocupados, talvez eles estejam querendo prejudicar nosso time.</source>
        <translation>The tribunal said the player is too violent and gave him a 2-match ban. We on the board are worried; perhaps they are out to harm our team.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Um expulsão boba, era pra ser suspenso apenas 1 jogo, mas o jogador foi inventar de xingar a mãe do árbitro...</source>
        <translation>A silly sending-off. It should have been a 1-match ban, but the player decided to insult the referee&apos;s mother...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>O jogador deu uma cotovelada no goleiro numa disputa de bola, deu sorte que o tribunal só deu 2 jogos de suspensão.</source>
        <translation>The player elbowed the goalkeeper while challenging for the ball; he was lucky the tribunal only gave him a 2-match ban.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Você acha que é quem cara? Eu nem tive culpa e você vem multando do meu salário? Poxa assim fica complicado jogar neste time.</source>
        <translation>Who do you think you are, mate? It wasn&apos;t even my fault and you dock my wages? That makes it hard to play for this team.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Não gostei de você ter me multado. Se continuar assim o clima neste time vai ficar ruim.</source>
        <translation>I did not like being fined. If this goes on, the mood in this team will turn sour.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Não pode ficar me multando. Por acaso quando o time perde a diretoria te multa? Então, a culpa foi do tribunal por ter me dados vários jogos de suspensão.</source>
        <translation>You can&apos;t keep fining me. Does the board fine you when the team loses? It was the tribunal&apos;s fault for giving me such a long ban.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A culpa pela suspensão não foi minha. Não merecia esta multa. Vou aceitar só desta vez.</source>
        <translation>The suspension was not my fault. I did not deserve this fine. I will accept it just this once.</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <source>A imprensa acaba de divulgar mais esta sensacional contratação que acaba de ocorrer nesta semana.</source>
        <translation>The press has just reported another sensational signing made this week.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>O jogador foi apresentado hoje ao novo clube, é mais um reforço importante para a disputa do campeonato.</source>
        <translation>The player was unveiled at his new club today, another important signing for the league campaign.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Foi apenas uma pancada, mas que deixou uma leve lesão na coxa. Cerca de 2 semanas fora.</source>
        <translation>It was only a knock, but it left a slight thigh injury. About 2 weeks out.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Uma leve torção no tornozelo, em 2 semanas o jogador já terá condição.</source>
        <translation>A slightly twisted ankle; the player will be fit again in 2 weeks.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sofreu uma pequena lesão muscular, talvez o esforço sobre o jogador venha sendo excessivo. Em 2 semanas estará bem.</source>
        <translation>He suffered a minor muscle injury; perhaps the player has been overworked. He will be fine in 2 weeks.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Entorce no tornozelo. Cerca de 3 semanas fora.</source>
        <translation>Sprained ankle. About 3 weeks out.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lesão muscular. Os jogadores estão sendo muito forçados. 3 semanas fora.</source>
        <translation>Muscle injury. The players are being pushed too hard. 3 weeks out.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lesão muscular. Este jogador acabou forçando muito em uma jogada. Ficará 4 semanas de molho.</source>
        <translation>Muscle injury. This player overstretched himself in one move. He will be laid up for 4 weeks.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Problema no musculo adutor na coxa. 4 semanas de recuperação.</source>
        <translation>Adductor muscle problem in the thigh. 4 weeks of recovery.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>O jogador sofreu uma distenção muscular. Ficará alguns dias de recuperação.</source>
        <translation>The player suffered a muscle strain. He will need a few days to recover.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sofreu uma grave torção no tornozelo. O departamento médico cuidara dele por algumas semanas.</source>
        <translation>He suffered a badly twisted ankle. The medical department will look after him for a few weeks.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Em uma dividida o jogador acabou fraturando um dedo do pé, em algumas semana estará recuperado para jogo.</source>
        <translation>The player broke a toe in a challenge; he will be fit to play again in a few weeks.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>O jogador sofreu uma pequena entorce no joelho, mas por precaução ficará algumas semanas fora de jogo. </source>
        <translation>The player suffered a slight knee sprain, but as a precaution he will be out for a few weeks. </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>O jogador sofreu uma distenção muscular. Procure não sobrecarregar os jogadores, tente poupar os que estão com menos energia.</source>
        <translation>The player suffered a muscle strain. Try not to overload the players; rest those with the least fitness.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Uma torção no joelho colocará este jogador de molho por um bom tempo. 7 semanas é a previsão de volta.</source>
        <translation>A twisted knee will keep this player out for a good while. He is expected back in 7 weeks.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lesão muscular. Talvez já seja hora de aposentar este jogador, pois está se contundindo com mais facilidade e gravidade que os mais novos.</source>
        <translation>Muscle injury. Perhaps it is time this player retired: he gets injured more easily and more seriously than the younger ones.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Distenção muscular. Várias semanas fora.</source>
        <translation>Muscle strain. Several weeks out.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Grave contusão no músculo da virilha. Este jogador está com muito desgaste muscular.</source>
        <translation>Serious groin injury. This player&apos;s muscles are badly worn.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Este jogador sofreu um ataque cardíaco. Cuidado talvez seja hora de aposenta-lo.</source>
        <translation>This player has had a heart attack. Careful: perhaps it is time he retired.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>O jogador sofreu uma fratura na perna. Ficará um bom tempo sem jogar.</source>
        <translation>The player has broken his leg. He will be out for a long time.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Grave lesão no joelho. O jogador ficará várias semanas parado.</source>
        <translation>Serious knee injury. The player will be out for several weeks.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Este jogador ficará várias semanas sem jogar pois fraturou o tornozelo esquerdo.</source>
        <translation>This player will miss several weeks because he has broken his left ankle.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lesão no tendão do calcanhar. Previsão é de um longo tempo parado.</source>
        <translation>Achilles tendon injury. A long lay-off is expected.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Você está deixando humilharem nosso clube. Nós da torcida não aceitaremos mais goleadas como esta!</source>
        <translation>You are letting our club be humiliated. We, the fans, will not accept any more thrashings like this!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Agora você deixa golearem nosso time assim? Se continuar vamos pressionar a diretoria pedindo sua demissão.</source>
        <translation>So now you let our team get thrashed like that? If it goes on, we will press the board to sack you.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nosso time não pode levar goleadas assim. Se continuar vamos protestar e pedir sua saída do time.</source>
        <translation>Our team cannot take thrashings like that. If it goes on, we will protest and demand that you leave.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>O jogador foi mal recebido por parte dos outros jogadores, parece que há um racha no elenco. Talvez o problema seja o excesso de estrelas no time.</source>
        <translation>The player got a cold welcome from some of the other players; there seems to be a rift in the squad. Perhaps the team has too many stars.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A recente contratação causou uma divisão no elenco. Era de se esperar que isso ocorre-se pelo grande número de estrelas juntos.</source>
        <translation>The recent signing has divided the squad. It was to be expected with so many stars together.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Eu não venho jogando há muito tempo no time, isto está me deixando infeliz. Gostaria de ser negociado ou começar a participar dos jogos do time.</source>
        <translation>I have not played for the team in a long time and it is making me unhappy. I would like to be sold or to start playing in the team&apos;s matches.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Eu não venho sendo aproveitado no time, não quero continuar a esquentar o banco. Gostaria de ser escalado nas próximas partidas.</source>
        <translation>I am not being used in the team and I do not want to keep warming the bench. I would like to be picked for the next matches.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Estou sem contrato há vários jogos, esta situação me deixa inseguro no clube. Gostaria que meu contrato fosse renovado como uma nova oferta salarial ou que eu fosse negociado.</source>
        <translation>I have been without a contract for several matches and it makes me feel insecure at the club. I would like my contract renewed with a new wage offer, or to be sold.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gostaria que meu contrato fosse renovado com um novo salário, pois esta situação indefinida me deixa inseguro para continuar no clube. </source>
        <translation>I would like my contract renewed with a new wage, as this uncertain situation makes me unsure about staying at the club. </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Uma briga durante os treinamentos entre estes dois jogadores tulmutuou o elenco. Esperamos que daqui pra frente as coisas acalmem.</source>
        <translation>A fight between these two players in training has unsettled the squad. We hope things calm down from now on.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Os dois jogadores partiram para a briga depois de uma dividida no treino. A diretoria exige que as coisas se acalmem no clube.</source>
        <translation>The two players came to blows after a challenge in training. The board demands that things calm down at the club.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A fase do time não anda nada bem, e os torcedores resolveram tumultuar o centro de treinamento do time, o resultado é que o jogador acabou brigando fisicamente com membros da torcida organizada.</source>
        <translation>The team is going through a bad spell and the fans decided to cause trouble at the training ground; as a result the player ended up in a fight with members of the supporters&apos; group.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Na chega do time ao centro de treinamento o jogador foi hostilizado pela torcida e acabou sendo agredido.</source>
        <translation>When the team arrived at the training ground the player was harassed by the fans and ended up being assaulted.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Os torcedores receberam os jogadores com violência na entrada do CT hoje.</source>
        <translation>The fans met the players with violence at the training ground entrance today.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Estou sendo submetido à um esforço excessivo. Esta situação está me deixando descontente com a sua comissão técnica. Gostaria de ser poupado por 1 ou mais jogos.</source>
        <translation>I am being overworked. This is making me unhappy with your coaching staff. I would like to be rested for 1 or more matches.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Eu não sou burro de carga! Você está me escalando sem eu ter condições físicas ideais, este excesso de jogos está me deixando descontente. Gostaria de ser poupado por 1 ou mais jogos.</source>
        <translation>I am not a workhorse! You keep picking me when I am not fully fit, and all these matches are making me unhappy. I would like to be rested for 1 or more matches.</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+1"/>
        <source>Fico muito contente com este bom aumento concedido por esta competente diretoria. Mostrarei em campo toda minha gratidão!</source>
        <translation>I am very pleased with this good rise from such a capable board. I will show all my gratitude on the pitch!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>O jogador que estava à venda foi vendido por </source>
        <translation>The transfer-listed player was sold for </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Há rumores que você será convidado para dirigir alguma seleção que disputará a copa em breve, nos da diretoria já estamos recebendo algumas informações. Em breve você deverá receber os convites.</source>
        <translation>Rumour has it you will be invited to manage a national team at the upcoming World Cup; we on the board are already hearing things. You should receive the offers soon.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>O jogador termina seu contrato em menos de 3 semanas.</source>
        <translation>The player&apos;s contract ends in less than 3 weeks.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>O jogador teve seu contrato encerrado.</source>
        <translation>The player&apos;s contract has ended.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Bem vind@ ao nosso clube. Aqui você receberá informações sobre os seus jogadores, comunicados etc.</source>
        <translation>Welcome to our club. Here you will receive news about your players, announcements, etc.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>O jogador teve seu contrato de empréstimo encerrado. Mas como você tem o limite de 28 jogadores ele só poderá voltar quando tiver um lugar no elenco.</source>
        <translation>The player&apos;s loan has ended. But as you have the limit of 28 players, he can only return when there is room in the squad.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Bem vindo ao </source>
        <translation>Welcome to </translation>
    </message>
    <message>
        <location line="+1"/>
        <source> expulso</source>
        <translation> sent off</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>:que negócio é esse?</source>
        <translation>: what is all this?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> contundido</source>
        <translation> injured</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>O bicho vai pegar!</source>
        <translation>There will be trouble!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Não aceitamos goleadas!</source>
        <translation>We will not accept thrashings!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Desse jeito você vai cair</source>
        <translation>At this rate you will be sacked</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> vai para o </source>
        <translation> joins </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Racha no elenco causado por </source>
        <translation>Squad rift caused by </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Agradecimento</source>
        <translation>Thanks</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reclamação</source>
        <translation>Complaint</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Estou sem contrato</source>
        <translation>I have no contract</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Briga entre </source>
        <translation>Fight between </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Torcida briga com </source>
        <translation>Fans fight with </translation>
    </message>
    <message>
        <location line="+1"/>
        <source> vendido ao </source>
        <translation> sold to </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Convites para seleção</source>
        <translation>National team offers</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Contrato se encerrando: </source>
        <translation>Contract ending: </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Contrato encerrado: </source>
        <translation>Contract ended: </translation>
    </message>
    <message>
        <location line="+1"/>
        <source> não pode voltar.</source>
        <translation> cannot return.</translation>
    </message>
    <message>
        <location filename="../codigo/interface/estilo.h" line="+68"/>
        <source>Posse de Bola</source>
        <translation>Possession</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Finalizações</source>
        <translation>Shots</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Roubadas bola</source>
        <translation>Tackles won</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Passes errados</source>
        <translation>Misplaced passes</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Faltas cometidas</source>
        <translation>Fouls committed</translation>
    </message>
    <message>
        <location filename="../codigo/interface/pastausuario.cpp" line="+27"/>
        <source>Quintaro 2010
Versão %1
Jogo de gerenciamento de futebol.</source>
        <translation>Quintaro 2010
Version %1
Football management game.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>

Jogos salvos, configurações e os times que você editou ficam em:
</source>
        <translation>

Saved games, settings and the teams you edited are kept in:
</translation>
    </message>
    <message>
        <location filename="../codigo/interface/quadrosqt.cpp" line="+108"/>
        <source>Fechar</source>
        <translation>Close</translation>
    </message>
    <message>
        <location filename="../codigo/interface/sessao.h" line="+24"/>
        <source>Deseja salvar o jogo antes de sair?</source>
        <translation>Do you want to save the game before quitting?</translation>
    </message>
    <message>
        <location filename="../codigo/interface/telacaixapostal.cpp" line="+22"/>
        <source>Sem novas notícias</source>
        <translation>No new messages</translation>
    </message>
    <message>
        <location filename="../codigo/interface/telacampeonato.cpp" line="+38"/>
        <source>Sel.</source>
        <translation>Sel.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>País</source>
        <translation>Country</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Times</source>
        <translation>Teams</translation>
    </message>
    <message>
        <location filename="../codigo/interface/telaclubecarreira.cpp" line="+50"/>
        <source>Abrir caixa de emails (F7)</source>
        <translation>Open inbox (F7)</translation>
    </message>
    <message>
        <location filename="../codigo/interface/telafimtemporada.cpp" line="+39"/>
        <source>%1 gols</source>
        <translation>%1 goals</translation>
    </message>
    <message>
        <location filename="../codigo/interface/telafinancas.cpp" line="+24"/>
        <source>Ger.</source>
        <translation>Terr.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Arq.</source>
        <translation>Stand</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cad.</source>
        <translation>Seats</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cam.</source>
        <translation>Boxes</translation>
    </message>
    <message>
        <location filename="../codigo/interface/telahistoricorankings.cpp" line="+82"/>
        <source>Internacional</source>
        <translation>International</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Ver:</source>
        <translation>View:</translation>
    </message>
    <message>
        <location filename="../codigo/interface/telainicio.cpp" line="+26"/>
        <source>Novo jogo</source>
        <translation>New game</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Carregar jogo</source>
        <translation>Load game</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Editar times</source>
        <translation>Edit teams</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Sair</source>
        <translation>Quit</translation>
    </message>
    <message>
        <location filename="../codigo/interface/telaopcoes.cpp" line="+61"/>
        <location filename="../codigo/interface/telasqt.cpp" line="+30"/>
        <source>Sim</source>
        <translation>Yes</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../codigo/interface/telasqt.cpp" line="+1"/>
        <source>Não</source>
        <translation>No</translation>
    </message>
    <message>
        <location filename="../codigo/interface/telapenalti.cpp" line="+30"/>
        <source> coloca a bola na marca.</source>
        <translation> places the ball on the spot.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source> prepara para bater.</source>
        <translation> gets ready to shoot.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> ajeita com carinho.</source>
        <translation> sets the ball down with care.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source> se concentra para chutar.</source>
        <translation> concentrates before the kick.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> parece um pouco nervoso,&lt;br&gt; mas mesmo assim vai bater.</source>
        <translation> looks a little nervous,&lt;br&gt; but steps up all the same.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Corre pra bola, bate o penalty e...</source>
        <translation>Runs up, takes the penalty and...</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+6"/>
        <source>Enfia um bicudo na bola e...</source>
        <translation>Toe-pokes the ball and...</translation>
    </message>
    <message>
        <location line="-5"/>
        <location line="+6"/>
        <source>Bate com força e...</source>
        <translation>Strikes it hard and...</translation>
    </message>
    <message>
        <location line="-6"/>
        <location line="+6"/>
        <source>Manda uma bomba e...</source>
        <translation>Unleashes a rocket and...</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>coloca a bola na marca.</source>
        <translation>places the ball on the spot.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>prepara para bater.</source>
        <translation>gets ready to shoot.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ajeita com carinho.</source>
        <translation>sets the ball down with care.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>caminha em direção a marca.</source>
        <translation>walks up to the spot.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>parece confiante pra bater.</source>
        <translation>looks confident as he steps up.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Chuta forte e...</source>
        <translation>Shoots hard and...</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Golaço! O goleiro nem saiu na foto!</source>
        <translation>What a goal! The keeper never got a look in!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Com paradinha! Gol!!!</source>
        <translation>With a stutter in the run-up! Goal!!!</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+29"/>
        <source>A torcida vibra, é gol!!!</source>
        <translation>The crowd erupts, it&apos;s a goal!!!</translation>
    </message>
    <message>
        <location line="-28"/>
        <source>Bola no fundo das redes! Gol!!!</source>
        <translation>Ball in the back of the net! Goal!!!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>O goleiro nem viu a bola! É gol!!!</source>
        <translation>The keeper never saw it! Goal!!!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cobrança perfeita de %1! Gol!!!</source>
        <translation>Perfect penalty from %1! Goal!!!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 não titubeou &lt;br&gt; e mandou a bola no fundo das redes!!!</source>
        <translation>%1 didn&apos;t hesitate &lt;br&gt; and put it in the back of the net!!!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bola pra um lado goleiro pro outro, gol!!!</source>
        <translation>Ball one way, keeper the other, goal!!!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cobrança magnífica! Gol!!!</source>
        <translation>Magnificent penalty! Goal!!!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vibração no estádio! Gol!!!</source>
        <translation>The stadium goes wild! Goal!!!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Quase perdeu! Mas é gol!!!</source>
        <translation>Nearly missed! But it&apos;s a goal!!!</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>O goleiro defendeu!</source>
        <translation>The keeper saves it!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Explode no travessão!</source>
        <translation>Crashes off the crossbar!</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+25"/>
        <source>Pra fora, longe do gol!</source>
        <translation>Wide, way off target!</translation>
    </message>
    <message>
        <location line="-24"/>
        <source>A bola bate na trave e sai!</source>
        <translation>It hits the post and goes out!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>O goleiro fez grande defesa!</source>
        <translation>Great save by the keeper!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Chuta a bola por cima!</source>
        <translation>Blazes it over the bar!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Isola a bola na arquibancada!</source>
        <translation>Smashes it into the stands!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mas o que é isso? Escorregou e chutou fraquinho nas mãos do goleiro!</source>
        <translation>What&apos;s this? He slipped and scuffed it straight into the keeper&apos;s hands!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Perde bisonhamente o penalti, chutando na arquibancada!</source>
        <translation>A dreadful miss, the penalty ends up in the stands!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Com paradinha! O goleiro defende!!!</source>
        <translation>With a stutter in the run-up! The keeper saves!!!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fraquinho, fraquinho. O goleiro até riu do batedor!</source>
        <translation>Weak, so weak. The keeper even laughed at the taker!</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Gol!!!!</source>
        <translation>Goal!!!!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Um chute forte e a bola estufa as redes! Gol!!!</source>
        <translation>A powerful shot and the ball bulges the net! Goal!!!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Goleiro de um lado e bola do outro! Gol!!!</source>
        <translation>Keeper one way, ball the other! Goal!!!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 executa uma cobrança perfeita! É gol!!!</source>
        <translation>%1 takes a perfect penalty! Goal!!!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 bate bem no canto, sem chances para o goleiro! É gol!!!</source>
        <translation>%1 tucks it into the corner, no chance for the keeper! Goal!!!</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Grande defesa de %1!</source>
        <translation>Great save by %1!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Explode na trave!!!</source>
        <translation>Off the post!!!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 faz uma brilhante defesa!</source>
        <translation>%1 makes a brilliant save!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Será que o batedor não sabe chutar? A bola foi parar na arquibancada!</source>
        <translation>Can the taker not kick a ball? It ended up in the stands!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 escorregou na hora de chutar e o goleiro fez uma fácil defesa!</source>
        <translation>%1 slipped as he shot and the keeper made an easy save!</translation>
    </message>
    <message>
        <location filename="../codigo/interface/telaposrodada.cpp" line="+131"/>
        <source>Contundido</source>
        <translation>Injured</translation>
    </message>
    <message>
        <location filename="../codigo/interface/telarodada.cpp" line="+30"/>
        <source>Lento</source>
        <translation>Slow</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Bem rápido</source>
        <translation>Very fast</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Super rápido</source>
        <translation>Super fast</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Ultra rápido</source>
        <translation>Ultra fast</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Hiper rápido</source>
        <translation>Hyper fast</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>[ ver %1 ]</source>
        <translation>[ view %1 ]</translation>
    </message>
    <message>
        <location filename="../codigo/interface/telasmercado.cpp" line="+77"/>
        <source>Cancelar Empréstimo</source>
        <translation>Cancel Loan</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Comprar jogador</source>
        <translation>Buy player</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Não pôr para empréstimo</source>
        <translation>Do not offer for loan</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Pôr para empréstimo</source>
        <translation>Offer for loan</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Aceitar</source>
        <translation>Accept</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Recusar</source>
        <translation>Refuse</translation>
    </message>
    <message>
        <location filename="../codigo/interface/telasqtmercado.cpp" line="+28"/>
        <source>Para %1:

</source>
        <translation>To %1:

</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Para %1 (%2):

</source>
        <translation>To %1 (%2):

</translation>
    </message>
    <message>
        <location filename="../codigo/interface/telatatica.cpp" line="+40"/>
        <location line="+5"/>
        <location filename="../codigo/partida/posrodada.cpp" line="+44"/>
        <source>Jogo equilibrado</source>
        <translation>Balanced game</translation>
    </message>
    <message>
        <location line="-5"/>
        <location line="+5"/>
        <location filename="../codigo/partida/posrodada.cpp" line="+0"/>
        <source>Ataque total</source>
        <translation>All-out attack</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>Contra-ataque (retranca)</source>
        <translation>Counter-attack (defensive)</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+4"/>
        <location filename="../codigo/partida/posrodada.cpp" line="+2"/>
        <source>Leve</source>
        <translation>Light</translation>
    </message>
    <message>
        <location line="-4"/>
        <location line="+4"/>
        <location filename="../codigo/partida/posrodada.cpp" line="+0"/>
        <source>Pesada</source>
        <translation>Tight</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>Muito pesada</source>
        <translation>Very tight</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../codigo/partida/posrodada.cpp" line="-1"/>
        <source>Pelo meio</source>
        <translation>Through the middle</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../codigo/partida/posrodada.cpp" line="+0"/>
        <source>Pelas laterais</source>
        <translation>Down the flanks</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../codigo/partida/posrodada.cpp" line="-1"/>
        <source>Contra-ataque</source>
        <translation>Counter-attack</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../codigo/partida/posrodada.cpp" line="+2"/>
        <source>Muito Pesada</source>
        <translation>Very tight</translation>
    </message>
    <message>
        <location filename="../codigo/partida/controle.cpp" line="+144"/>
        <source>%1 improvisado como %2</source>
        <translation>%1 filling in as %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Energia:%1% Força:%2 %3/%4</source>
        <translation>Fitness:%1% Strength:%2 %3/%4</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> Lado:%1</source>
        <translation> Side:%1</translation>
    </message>
    <message>
        <location filename="../codigo/partida/controle.h" line="+14"/>
        <source>Já foram realizadas o número limite de substituições.</source>
        <translation>The maximum number of substitutions has already been made.</translation>
    </message>
    <message>
        <location filename="../codigo/partida/escalacao.cpp" line="+18"/>
        <source>4-4-2 Def.</source>
        <translation>4-4-2 Def.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>4-4-2 Ofen.</source>
        <translation>4-4-2 Att.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>4-3-3 Def.</source>
        <translation>4-3-3 Def.</translation>
    </message>
    <message>
        <location line="+256"/>
        <source>Selecione 11 jogadores, arrastando-os da lista   sobre  as camisas.
Ou selecionando uma tática  automática.</source>
        <translation>Select 11 players by dragging them from the list onto the shirts.
Or choose an automatic formation.</translation>
    </message>
    <message>
        <location filename="../codigo/partida/posrodada.cpp" line="+71"/>
        <location line="+8"/>
        <source>Grupo %1</source>
        <translation>Group %1</translation>
    </message>
    <message>
        <location line="+84"/>
        <source>%1 pagantes</source>
        <translation>%1 spectators</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>(G:%1 A:%2 Cd:%3 Cm:%4)</source>
        <translation>(Ter:%1 Std:%2 Seat:%3 Box:%4)</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>(C)</source>
        <comment>gol contra</comment>
        <translation>(OG)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>(F)</source>
        <comment>gol de falta</comment>
        <translation>(FK)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>(P)</source>
        <comment>gol de pênalti</comment>
        <translation>(P)</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>1º</source>
        <comment>tempo da partida</comment>
        <translation>1st</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>2º</source>
        <comment>tempo da partida</comment>
        <translation>2nd</translation>
    </message>
    <message>
        <location filename="../codigo/partida/rodada.cpp" line="+425"/>
        <source>1º tempo</source>
        <translation>1st half</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>2º tempo</source>
        <translation>2nd half</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Acréscimos</source>
        <translation>Stoppage time</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Fim de Jogo</source>
        <translation>Full time</translation>
    </message>
    <message>
        <location line="+93"/>
        <source> (contra)</source>
        <translation> (own goal)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> (de falta)</source>
        <translation> (free kick)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> (de penalti)</source>
        <translation> (penalty)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> (perdeu penalti)</source>
        <translation> (missed penalty)</translation>
    </message>
</context>
<context>
    <name>quintaro::BaseEquipes</name>
    <message>
        <location filename="../codigo/editor/baseequipes.cpp" line="+112"/>
        <location line="+106"/>
        <location line="+23"/>
        <location line="+25"/>
        <location line="+253"/>
        <source>Selecione um time</source>
        <translation>Select a team</translation>
    </message>
    <message>
        <location line="-399"/>
        <location line="+129"/>
        <location line="+86"/>
        <source>Selecione uma seleção</source>
        <translation>Select a national team</translation>
    </message>
    <message>
        <location line="-162"/>
        <source>Arquivo já existe, escolha outro nome</source>
        <translation>File already exists, choose another name</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>O time %1 vem com o jogo instalado e não pode ser excluído. As suas alterações nele podem ser desfeitas com &quot;Restaurar original&quot;.</source>
        <translation>The team %1 comes with the installed game and cannot be deleted. Your changes to it can be undone with &quot;Restore original&quot;.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Não foi possível excluir o arquivo %1</source>
        <translation>Could not delete the file %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Este time não foi alterado por você</source>
        <translation>You have not changed this team</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Esta seleção não foi alterada por você</source>
        <translation>You have not changed this national team</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Nome do escudo</source>
        <translation>Crest name</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Escolha o país da seleção</source>
        <translation>Choose the national team&apos;s country</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Esta seleção já existe, você pode edita-la clicando em editar</source>
        <translation>This national team already exists, you can edit it by clicking edit</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Nome do símbolo</source>
        <translation>Symbol name</translation>
    </message>
    <message>
        <location line="+68"/>
        <location line="+5"/>
        <location line="+10"/>
        <source>Você já tem 25 jogadores no time</source>
        <translation>You already have 25 players in the team</translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+15"/>
        <location line="+15"/>
        <location line="+15"/>
        <location line="+9"/>
        <location line="+12"/>
        <location line="+33"/>
        <source>Selecione um jogador</source>
        <translation>Select a player</translation>
    </message>
    <message>
        <location line="-67"/>
        <source>Já há 11 titulares marcados</source>
        <translation>11 starters are already marked</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Lado inválido</source>
        <translation>Invalid side</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Escolha o time de destino</source>
        <translation>Choose the destination team</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>O jogador já é deste time</source>
        <translation>The player already belongs to this team</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>O time %1 já tem 25 jogadores</source>
        <translation>The team %1 already has 25 players</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>O jogador ficou também no arquivo %1.</source>
        <translation>The player was also left in the file %1.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>A seleção de %1 não existe</source>
        <translation>The %1 national team does not exist</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 já está na seleção de %2</source>
        <translation>%1 is already in the %2 national team</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A seleção de %1 já tem 28 jogadores</source>
        <translation>The %1 national team already has 28 players</translation>
    </message>
</context>
<context>
    <name>quintaro::DialogoClube</name>
    <message>
        <location filename="../codigo/editor/dialogosequipe.cpp" line="+106"/>
        <source>Adicionar Equipe</source>
        <translation>Add team</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Editar Equipe</source>
        <translation>Edit team</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Nome Completo:</source>
        <translation>Full Name:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Nome completo:</source>
        <translation>Full name:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nome Abreviado:</source>
        <translation>Short Name:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Nome abreviado:</source>
        <translation>Short name:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Técnico:</source>
        <translation>Manager:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Estadio:</source>
        <translation>Stadium:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Estádio:</source>
        <translation>Stadium:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nome do arquivo:</source>
        <translation>File name:</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>País:</source>
        <translation>Country:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Estado:</source>
        <translation>State:</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Nível inicial:</source>
        <translation>Starting level:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Nível Inicial:</source>
        <translation>Starting Level:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cor de fundo</source>
        <translation>Background colour</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cor de Fundo</source>
        <translation>Background Colour</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cor de texto</source>
        <translation>Text colour</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cor de fundo:</source>
        <translation>Background colour:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cor de Fundo:</source>
        <translation>Background Colour:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cor de texto:</source>
        <translation>Text colour:</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+38"/>
        <source>Clique para selecionar</source>
        <translation>Click to select</translation>
    </message>
    <message>
        <location line="-34"/>
        <source>Escudo:</source>
        <translation>Crest:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Escudo</source>
        <translation>Crest</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Imagens (*.png *.gif *.bmp *.jpg *.jpeg);;Todos (*)</source>
        <translation>Images (*.png *.gif *.bmp *.jpg *.jpeg);;All (*)</translation>
    </message>
</context>
<context>
    <name>quintaro::DialogoEscudo</name>
    <message>
        <location line="-116"/>
        <location line="+4"/>
        <source>Selecione o arquivo</source>
        <translation>Select the file</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Prévia</source>
        <translation>Preview</translation>
    </message>
</context>
<context>
    <name>quintaro::DialogoJogador</name>
    <message>
        <location filename="../codigo/editor/dialogosjogador.cpp" line="+29"/>
        <source>Adicionar</source>
        <translation>Add</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+4"/>
        <source>Editar jogador</source>
        <translation>Edit player</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Adicionar jogador</source>
        <translation>Add player</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Nome:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Posição:</source>
        <translation>Position:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>País:</source>
        <translation>Country:</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Idade:</source>
        <translation>Age:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Caract. 1:</source>
        <translation>Skill 1:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Caract. 2:</source>
        <translation>Skill 2:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Direito</source>
        <translation>Right</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Esquerdo</source>
        <translation>Left</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Lado:</source>
        <translation>Side:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Estrela</source>
        <translation>Star</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>quintaro::DialogoNome</name>
    <message>
        <location filename="../codigo/interface/dialogonome.cpp" line="+14"/>
        <location line="+9"/>
        <source>Salvar</source>
        <translation>Save</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>Como é a primeira vez que vai salvar você tem que escolher  um nome para o arquivo a ser salvo:</source>
        <translation>As this is the first time you are saving, you have to choose a name for the file to be saved:</translation>
    </message>
</context>
<context>
    <name>quintaro::DialogoSelecao</name>
    <message>
        <location filename="../codigo/editor/dialogosequipe.cpp" line="+159"/>
        <source>Adicionar Seleção</source>
        <translation>Add National Team</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Editar Seleção</source>
        <translation>Edit National Team</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Pais:</source>
        <translation>Country:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Técnico:</source>
        <translation>Manager:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Nível:</source>
        <translation>Level:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cor de fundo</source>
        <translation>Background colour</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cor de texto</source>
        <translation>Text colour</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cor de fundo:</source>
        <translation>Background colour:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cor de texto:</source>
        <translation>Text colour:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Símbolo (opcional):</source>
        <translation>Symbol (optional):</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Clique para selecionar</source>
        <translation>Click to select</translation>
    </message>
</context>
<context>
    <name>quintaro::DialogoTransferencia</name>
    <message>
        <location filename="../codigo/editor/dialogosjogador.cpp" line="+70"/>
        <location line="+4"/>
        <source>Transferir jogador</source>
        <translation>Transfer player</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Clube</source>
        <translation>Club</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>País</source>
        <translation>Country</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Transferir</source>
        <translation>Transfer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>quintaro::MensagensEditor</name>
    <message>
        <location filename="../codigo/editor/apoioeditor.cpp" line="+111"/>
        <source>Editor de Equipes</source>
        <translation>Team Editor</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Confirmação</source>
        <translation>Confirmation</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Sim</source>
        <translation>Yes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Não</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>quintaro::S</name>
    <message>
        <location filename="../codigo/interface/capturas.cpp" line="+383"/>
        <source>Demitido!</source>
        <translation>Sacked!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1, %2 resolveu lhe demitir,%3.</source>
        <translation>%1, %2 have decided to sack you: %3.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Para seu lugar foi contratado %1</source>
        <translation>Replacement: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Espere agora que outro time resolva contrata-lo.</source>
        <translation>You must now wait for another club to offer you a job.</translation>
    </message>
</context>
<context>
    <name>quintaro::TelaAmistoso</name>
    <message>
        <location filename="../codigo/interface/telaamistoso.cpp" line="+24"/>
        <source>Marcar amistosos pré-temporada</source>
        <translation>Arrange pre-season friendlies</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+41"/>
        <source>Marcar amistoso</source>
        <translation>Arrange a friendly</translation>
    </message>
    <message>
        <location line="-38"/>
        <source>Confirmação de amistoso</source>
        <translation>Friendly confirmation</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Escolha uma data disponível:</source>
        <translation>Choose an available date:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Escolha um adversário:</source>
        <translation>Choose an opponent:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Local do jogo:</source>
        <translation>Venue:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Fora</source>
        <translation>Away</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Em casa</source>
        <translation>Home</translation>
    </message>
</context>
<context>
    <name>quintaro::TelaAposentar</name>
    <message>
        <location filename="../codigo/interface/telaselenco.cpp" line="+38"/>
        <source>Aposentar jogador</source>
        <translation>Retire player</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Nome do jogador a ser promovido:</source>
        <translation>Name of the youth player to promote:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Posição:</source>
        <translation>Position:</translation>
    </message>
</context>
<context>
    <name>quintaro::TelaArbitro</name>
    <message>
        <location filename="../codigo/interface/telaarbitro.cpp" line="+21"/>
        <source>Árbitro</source>
        <translation>Referee</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Técnica:</source>
        <translation>Technique:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rigor:</source>
        <translation>Strictness:</translation>
    </message>
</context>
<context>
    <name>quintaro::TelaArtilheiros</name>
    <message>
        <location filename="../codigo/interface/telahistoricorankings.cpp" line="+63"/>
        <location line="+3"/>
        <source>Artilheiros</source>
        <translation>Top Scorers</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Todas as temporadas</source>
        <translation>All seasons</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Artilheiros das temporadas anteriores</source>
        <translation>Top scorers of past seasons</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>clique aqui</source>
        <translation>click here</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Ano</source>
        <translation>Year</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Campeonato</source>
        <translation>Competition</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+17"/>
        <location line="+1"/>
        <source>Jogador</source>
        <translation>Player</translation>
    </message>
    <message>
        <location line="-18"/>
        <location line="+17"/>
        <location line="+1"/>
        <source>Clube</source>
        <translation>Club</translation>
    </message>
    <message>
        <location line="-18"/>
        <location line="+18"/>
        <source>Gols</source>
        <translation>Goals</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Total Gols </source>
        <translation>Total Goals </translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Total Jogos</source>
        <translation>Total Matches</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Jogos</source>
        <translation>Matches</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>mostrando apenas os 100 primeiros, para mostrar todos</source>
        <translation>showing only the first 100; to show them all</translation>
    </message>
</context>
<context>
    <name>quintaro::TelaBalanco</name>
    <message>
        <location filename="../codigo/interface/telafinancas.cpp" line="+50"/>
        <source>Finanças do Time</source>
        <translation>Club Finances</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Entradas:</source>
        <translation>Income:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ingressos...........:</source>
        <translation>Tickets...............:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Venda jogadores:</source>
        <translation>Player sales:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Prêmios..............:</source>
        <translation>Prize money.......:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Empréstimo........:</source>
        <translation>Loan....................:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Patrocínio.........:</source>
        <translation>Sponsorship.......:</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+8"/>
        <source>Sub-total:</source>
        <translation>Subtotal:</translation>
    </message>
    <message>
        <location line="-7"/>
        <source>Saídas:</source>
        <translation>Expenses:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Multa rescisão....:</source>
        <translation>Termination fees:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Diversos.............:</source>
        <translation>Sundries.............:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Compra jogadores:</source>
        <translation>Player purchases:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Estádio................:</source>
        <translation>Stadium...............:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Salários...............:</source>
        <translation>Wages..................:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Juros empréstimo:</source>
        <translation>Loan interest:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Saldo:</source>
        <translation>Balance:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Salário semanal:</source>
        <translation>Weekly wage bill:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dinheiro em caixa:</source>
        <translation>Cash:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Juros semanais:</source>
        <translation>Weekly interest:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fechar</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>quintaro::TelaBase</name>
    <message>
        <location filename="../codigo/interface/telabase.cpp" line="+69"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>quintaro::TelaBatedores</name>
    <message>
        <location filename="../codigo/interface/teladisputa.cpp" line="+99"/>
        <source>Desempate por Penaltis - Seleção dos batedores</source>
        <translation>Penalty shoot-out - Choosing the takers</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Jogadores disponíveis:</source>
        <translation>Available players:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Batedores na ordem:</source>
        <translation>Takers in order:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>P</source>
        <comment>posição</comment>
        <translation>P</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Jogador</source>
        <translation>Player</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>F</source>
        <comment>força</comment>
        <translation>Str</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Energia</source>
        <translation>Fitness</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Automático</source>
        <translation>Automatic</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Próximo &gt;&gt;</source>
        <translation>Next &gt;&gt;</translation>
    </message>
</context>
<context>
    <name>quintaro::TelaCaixaPostal</name>
    <message>
        <location filename="../codigo/interface/telacaixapostal.cpp" line="+4"/>
        <location line="+3"/>
        <source>Sua caixa de emails</source>
        <translation>Your inbox</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Assunto</source>
        <translation>Subject</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>De</source>
        <translation>From</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Lido</source>
        <translation>Read</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Deseja multar o jogador em 30% do salário?</source>
        <translation>Fine the player 30% of his wages?</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Sim</source>
        <translation>Yes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Não</source>
        <translation>No</translation>
    </message>
    <message>
        <location line="+27"/>
        <location line="+16"/>
        <source>lido</source>
        <translation>read</translation>
    </message>
</context>
<context>
    <name>quintaro::TelaCampeoes</name>
    <message>
        <location filename="../codigo/interface/telahistoricorankings.cpp" line="-147"/>
        <location line="+3"/>
        <source>Galeria de Troféus</source>
        <translation>Trophy Gallery</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Ano</source>
        <translation>Year</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Vice-campeão</source>
        <translation>Runners-up</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Técnico</source>
        <translation>Manager</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Clube</source>
        <comment>campeão</comment>
        <translation>Champions</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Nenhum campeão ainda: os campeões aparecem aqui ao fim de cada competição.</source>
        <translation>No champions yet: the champions appear here at the end of each competition.</translation>
    </message>
</context>
<context>
    <name>quintaro::TelaCampeoesEstaduais</name>
    <message>
        <location filename="../codigo/interface/telacampeoesestaduais.cpp" line="+20"/>
        <source>Campeões Estaduais</source>
        <translation>State Champions</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Campeões Estaduais %1</source>
        <translation>State Champions %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Estado</source>
        <translation>State</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Campeão</source>
        <translation>Champions</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Vice-Campeão</source>
        <translation>Runners-up</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Artilheiro</source>
        <translation>Top scorer</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>%1 gols</source>
        <translation>%1 goals</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Prêmios:Campeão 1 milhão; Vice-campeão: 500 mil; Time do artilheiro: 500 mil.</source>
        <translation>Prizes: Champions 1 million; Runners-up: 500 thousand; Top scorer&apos;s club: 500 thousand.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Continuar &gt;&gt;</source>
        <translation>Continue &gt;&gt;</translation>
    </message>
</context>
<context>
    <name>quintaro::TelaCampeonato</name>
    <message>
        <location filename="../codigo/interface/telacampeonato.cpp" line="+27"/>
        <location line="+6"/>
        <source>Novo jogo</source>
        <translation>New game</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Jogar campeonatos por países (modo real)</source>
        <translation>Play leagues by country (real mode)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Jogar campeonato personalizado (modo fantasia)</source>
        <translation>Play a custom league (fantasy mode)</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Ligas:</source>
        <translation>Leagues:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Sel. todas</source>
        <translation>Select all</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Treinadores humanos:</source>
        <translation>Human managers:</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Divisões com 10 times cada</source>
        <translation>Divisions of 10 teams each</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Divisões com 20 times cada</source>
        <translation>Divisions of 20 teams each</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Jogar Estaduais</source>
        <translation>Play the state championships</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Jogar Copa do Mundo</source>
        <translation>Play the World Cup</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Usar grupos reais da Copa de 2010</source>
        <translation>Use the real 2010 World Cup groups</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Jogar Eurocopa</source>
        <translation>Play the European Championship</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Jogar Copa América</source>
        <translation>Play the Copa América</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>&lt;&lt; Voltar ao início</source>
        <translation>&lt;&lt; Back to start</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Iniciar Jogo &gt;&gt;</source>
        <translation>Start Game &gt;&gt;</translation>
    </message>
</context>
<context>
    <name>quintaro::TelaCarregaEditor</name>
    <message>
        <location filename="../codigo/editor/telacarregaeditor.cpp" line="+16"/>
        <location line="+4"/>
        <source>Carregando equipes...</source>
        <translation>Loading teams...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Total de Equipes:</source>
        <translation>Total teams:</translation>
    </message>
</context>
<context>
    <name>quintaro::TelaCarregar</name>
    <message>
        <location filename="../codigo/interface/telacarregar.cpp" line="+32"/>
        <source>Carregar Jogo Salvo</source>
        <translation>Load Saved Game</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Técnico:</source>
        <translation>Manager:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Time:</source>
        <translation>Team:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ano:</source>
        <translation>Year:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Próximo Jogo:</source>
        <translation>Next Match:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Técnicos:</source>
        <translation>Managers:</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Carregar</source>
        <translation>Load</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Apagar </source>
        <translation>Delete </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>arquivo inválido</source>
        <translation>invalid file</translation>
    </message>
</context>
<context>
    <name>quintaro::TelaChave</name>
    <message>
        <location filename="../codigo/interface/telachave.cpp" line="+21"/>
        <source>Tabela</source>
        <comment>chave de mata-mata</comment>
        <translation>Bracket</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Tabela da %1</source>
        <translation>%1 bracket</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Libertadores - 2ª Fase</source>
        <translation>Copa Libertadores - 2nd Round</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Liga dos Campeões - 2ª Fase</source>
        <translation>Champions League - 2nd Round</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copa Sul-Americana - 2ª Fase</source>
        <translation>Copa Sudamericana - 2nd Round</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Liga Europa da UEFA - 2ª Fase</source>
        <translation>UEFA Europa League - 2nd Round</translation>
    </message>
    <message>
        <location line="+67"/>
        <source>Fechar</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>quintaro::TelaClassificacao</name>
    <message>
        <location filename="../codigo/interface/telaclassificacao.cpp" line="+46"/>
        <source>Classificação</source>
        <translation>Table</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Nacional</source>
        <translation>League</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Estadual</source>
        <translation>State</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Libertadores</source>
        <translation>Libertadores</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Sul-Americana</source>
        <translation>Sudamericana</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Liga Campeões</source>
        <translation>Champions League</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+172"/>
        <source>Liga Europa</source>
        <translation>Europa League</translation>
    </message>
    <message>
        <location line="-153"/>
        <source>Ver %1</source>
        <translation>View %1</translation>
    </message>
    <message>
        <location line="+87"/>
        <source>Time</source>
        <translation>Team</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>PG</source>
        <translation>Pts</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>J</source>
        <translation>P</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>V</source>
        <translation>W</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>E</source>
        <translation>D</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>D</source>
        <translation>L</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>GP</source>
        <translation>GF</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>GC</source>
        <translation>GA</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>SG</source>
        <translation>GD</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pontos ganhos</source>
        <translation>Points</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Jogos</source>
        <translation>Matches</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Vitórias</source>
        <translation>Wins</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Empates</source>
        <translation>Draws</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Derrotas</source>
        <translation>Defeats</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Gols pró</source>
        <translation>Goals for</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gols contra</source>
        <translation>Goals against</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Saldo gols</source>
        <translation>Goal difference</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Duplo clique: ver o elenco</source>
        <translation>Double-click: view the squad</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Camp. %1</source>
        <comment>estadual</comment>
        <translation>%1 Championship</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+11"/>
        <source>Grupo %1</source>
        <translation>Group %1</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>Taça Libertadores</source>
        <translation>Copa Libertadores</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Copa Sul-Americana</source>
        <translation>Copa Sudamericana</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Liga dos Campeões da Europa</source>
        <translation>UEFA Champions League</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> (grupos ainda não sorteados)</source>
        <translation> (groups not drawn yet)</translation>
    </message>
</context>
<context>
    <name>quintaro::TelaClube</name>
    <message>
        <location filename="../codigo/interface/telaclube.cpp" line="+164"/>
        <source>P</source>
        <comment>posição</comment>
        <translation>P</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Nome</source>
        <translation>Name</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Lado</source>
        <translation>Side</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>F</source>
        <comment>força</comment>
        <translation>Str</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Energia</source>
        <translation>Fitness</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Salário</source>
        <translation>Wage</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Passe</source>
        <comment>valor do passe</comment>
        <translation>Fee</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>G</source>
        <comment>gols</comment>
        <translation>Gls</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Car.</source>
        <translation>Skills</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>I</source>
        <comment>idade</comment>
        <translation>Age</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>M</source>
        <comment>moral</comment>
        <translation>M</translation>
    </message>
    <message>
        <location line="+38"/>
        <location filename="../codigo/interface/telaclubehistorico.cpp" line="+105"/>
        <source>Histórico do Jogador</source>
        <translation>Player history</translation>
    </message>
    <message>
        <location line="+12"/>
        <location line="+335"/>
        <location line="+21"/>
        <source>vender</source>
        <translation>sell</translation>
    </message>
    <message>
        <location line="-355"/>
        <source>contrato</source>
        <translation>contract</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>aposentar</source>
        <translation>retire</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+461"/>
        <source>Escolher número</source>
        <translation>Choose number</translation>
    </message>
    <message>
        <location line="-446"/>
        <source>(ver todos os confrontos)</source>
        <translation>(see all meetings)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Últimas temporadas</source>
        <translation>Recent seasons</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>Histórico confrontos</source>
        <translation>Head-to-head</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Escalar Time</source>
        <translation>Pick Team</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Salvar jogo</source>
        <translation>Save game</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+12"/>
        <location line="+1"/>
        <source>Opções</source>
        <translation>Options</translation>
    </message>
    <message>
        <location line="-10"/>
        <source>Sair do jogo</source>
        <translation>Quit game</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+2"/>
        <source>Sobre o jogo</source>
        <translation>About the game</translation>
    </message>
    <message>
        <location line="+67"/>
        <source>Abrir caixa de emails (F7)</source>
        <translation>Open inbox (F7)</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../codigo/interface/telaclubefinancas.cpp" line="+18"/>
        <source>Finanças do Time</source>
        <translation>Club Finances</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Confiança diretoria:</source>
        <translation>Board confidence:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Confiança torcida:</source>
        <translation>Fans&apos; confidence:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Cores do time</source>
        <translation>Team colours</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Téc: %1</source>
        <translation>Mgr: %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 jogadores</source>
        <translation>%1 players</translation>
    </message>
    <message>
        <location line="+104"/>
        <source>Força: %1</source>
        <translation>Strength: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Idade %1</source>
        <translation>Age %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Valor Passe: $%1</source>
        <translation>Transfer fee: $%1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Salário %1</source>
        <translation>Wage %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Jogos: %1</source>
        <translation>Matches: %1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Gols: %1</source>
        <translation>Goals: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>C.A.: %1</source>
        <translation>Y.C.: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Características: %1</source>
        <translation>Skills: %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+107"/>
        <source>Retirar da lista de venda</source>
        <translation>Remove from transfer list</translation>
    </message>
    <message>
        <location line="-95"/>
        <source>Sem jogo hoje</source>
        <translation>No match today</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>: V %1  D %2  GP %3  GC %4</source>
        <translation>: W %1  L %2  GF %3  GA %4</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Árbitro: %1</source>
        <translation>Referee: %1</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>Vender jogador</source>
        <translation>Sell player</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Propor contrato</source>
        <translation>Offer contract</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Aposentar jogador</source>
        <translation>Retire player</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>Jogo salvo</source>
        <translation>Game saved</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Vez de %1</source>
        <translation>%1&apos;s turn</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Vez de %1 (%2)</source>
        <translation>%1&apos;s turn (%2)</translation>
    </message>
    <message>
        <location filename="../codigo/interface/telaclubecarreira.cpp" line="+8"/>
        <location line="+3"/>
        <source>Se demitir</source>
        <translation>Resign</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Deseja mesmo se demitir do time atual?</source>
        <translation>Do you really want to resign from your current club?</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Adicionar/Remover ténicos</source>
        <translation>Add/Remove managers</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Últimas contratações de técnicos</source>
        <translation>Latest manager appointments</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+1"/>
        <source>Ranking de técnicos</source>
        <translation>Manager rankings</translation>
    </message>
    <message>
        <location filename="../codigo/interface/telaclubecompeticoes.cpp" line="+26"/>
        <source>Jogos do seu time</source>
        <translation>Your team&apos;s matches</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+34"/>
        <location line="+1"/>
        <source>Tabela de jogos</source>
        <translation>Fixtures</translation>
    </message>
    <message>
        <location line="-30"/>
        <source>Tabela Copa</source>
        <translation>Cup bracket</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>2ª fase - Competições internacionais</source>
        <translation>2nd stage - International competitions</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Tabela %1</source>
        <translation>%1 fixtures</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Jogos Amistosos</source>
        <translation>Friendlies</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Classificação</source>
        <translation>Table</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tabela de classificação - F5</source>
        <translation>League table - F5</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+1"/>
        <source>Ver todos os times</source>
        <translation>View all teams</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+1"/>
        <source>Procurar jogador</source>
        <translation>Find player</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Transferências de Jogadores</source>
        <translation>Player Transfers</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+1"/>
        <source>Rankings</source>
        <translation>Rankings</translation>
    </message>
    <message>
        <location filename="../codigo/interface/telaclubefinancas.cpp" line="+7"/>
        <source>Empréstimo bancário</source>
        <translation>Bank loan</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+1"/>
        <source>Finanças</source>
        <translation>Finances</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+1"/>
        <source>Estádio</source>
        <translation>Stadium</translation>
    </message>
    <message>
        <location filename="../codigo/interface/telaclubehistorico.cpp" line="-70"/>
        <source>Ranking de Técnicos</source>
        <translation>Manager Ranking</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+2"/>
        <source>Campeões</source>
        <translation>Champions</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+2"/>
        <source>Artilheiros</source>
        <translation>Top Scorers</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Ranking de clubes</source>
        <translation>Club Ranking</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Histórico completo de confrontos</source>
        <translation>Full head-to-head history</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Retrospecto do time</source>
        <translation>Team record</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Gráfico - posição por rodada</source>
        <translation>Chart - position by round</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Gráfico - temporadas</source>
        <translation>Chart - seasons</translation>
    </message>
</context>
<context>
    <name>quintaro::TelaConfrontos</name>
    <message>
        <location filename="../codigo/interface/telahistoricoclube.cpp" line="+174"/>
        <location line="+3"/>
        <source>Histórico completo de confrontos</source>
        <translation>Full head-to-head history</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Mostrar confrontos</source>
        <translation>Show meetings</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Ano</source>
        <translation>Year</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Local</source>
        <translation>Venue</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Competição</source>
        <translation>Competition</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Resultado</source>
        <translation>Result</translation>
    </message>
</context>
<context>
    <name>quintaro::TelaContratacoesTecnicos</name>
    <message>
        <location filename="../codigo/interface/telacarreira.cpp" line="+213"/>
        <location line="+3"/>
        <source>Últimas contratações de técnicos</source>
        <translation>Latest manager appointments</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Técnico</source>
        <translation>Manager</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Clube</source>
        <translation>Club</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Ano</source>
        <translation>Year</translation>
    </message>
</context>
<context>
    <name>quintaro::TelaContrato</name>
    <message>
        <location filename="../codigo/interface/telacontrato.cpp" line="+26"/>
        <source>Propor contrato</source>
        <translation>Offer contract</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Salário atual:</source>
        <translation>Current wage:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Novo salário:</source>
        <translation>New wage:</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Contrato por:</source>
        <translation>Contract length:</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Oferecer</source>
        <translation>Offer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fechar</source>
        <translation>Close</translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+74"/>
        <source>Jogador recusou, exige um mínimo de: </source>
        <translation>The player refused. He wants at least: </translation>
    </message>
    <message>
        <location line="-71"/>
        <source>Aceitar</source>
        <translation>Accept</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Recusar</source>
        <translation>Refuse</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Contrato termina em: expirado</source>
        <translation>Contract ends: expired</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Contrato termina em: %1</source>
        <translation>Contract ends: %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Digite o novo salário em números inteiros, sem pontos nem letras.</source>
        <translation>Type the new wage as a whole number, without dots or letters.</translation>
    </message>
</context>
<context>
    <name>quintaro::TelaConvite</name>
    <message>
        <location filename="../codigo/interface/telacarreira.cpp" line="-162"/>
        <location line="+3"/>
        <source>Convite para ser técnico</source>
        <translation>Job Offer</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Os clubes abaixo lhe convidaram para ser técnico, deseja aceitar algum convite?</source>
        <translation>The clubs below have offered you the manager&apos;s job. Do you want to accept one of the offers?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Clube</source>
        <translation>Club</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>País</source>
        <translation>Country</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Divisão</source>
        <translation>Division</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Caixa</source>
        <translation>Cash</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Plantel do time:</source>
        <translation>Squad:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>P</source>
        <comment>posição</comment>
        <translation>P</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Nome</source>
        <translation>Name</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Força</source>
        <translation>Strength</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Energia</source>
        <translation>Fitness</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Salário</source>
        <translation>Wage</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Passe</source>
        <comment>valor do passe</comment>
        <translation>Fee</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Característica</source>
        <translation>Skills</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Idade</source>
        <translation>Age</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Assumir time</source>
        <translation>Take over team</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rejeitar todos</source>
        <translation>Reject all</translation>
    </message>
</context>
<context>
    <name>quintaro::TelaConviteSelecao</name>
    <message>
        <location filename="../codigo/interface/telaconviteselecao.cpp" line="+24"/>
        <source>Escolha da seleção para treinar na %1</source>
        <translation>Choose a national team to manage at the %1</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Várias seleções lhe convidaram para treina-las na próxima copa.</source>
        <translation>Several national teams have invited you to manage them at the next tournament.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Seleção</source>
        <translation>National team</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Nível</source>
        <translation>Level</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Grupo</source>
        <translation>Group</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Aceitar convite</source>
        <translation>Accept offer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Recusar todos</source>
        <translation>Decline all</translation>
    </message>
</context>
<context>
    <name>quintaro::TelaConvocacao</name>
    <message>
        <location filename="../codigo/interface/telaconvocacao.cpp" line="+26"/>
        <location line="+3"/>
        <source>Convocação - %1</source>
        <translation>Call-up - %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Você pode convocar até 20 jogadores de linha e 3 goleiros</source>
        <translation>You can call up to 20 outfield players and 3 goalkeepers</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Todas</source>
        <translation>All</translation>
    </message>
    <message>
        <location line="+7"/>
        <source> mil</source>
        <translation> k</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Só mostrar estrelas</source>
        <translation>Stars only</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Procurar</source>
        <translation>Search</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nome:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Posição:</source>
        <translation>Position:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Idade máx.:</source>
        <translation>Max. age:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Valor máx.:</source>
        <translation>Max. value:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Força mín.:</source>
        <translation>Min. strength:</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <source>Característica:</source>
        <translation>Skill:</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>P</source>
        <comment>posição</comment>
        <translation>P</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Nome</source>
        <translation>Name</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Clube</source>
        <translation>Club</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Idade</source>
        <translation>Age</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>F</source>
        <comment>força</comment>
        <translation>Str</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Car.</source>
        <translation>Skills</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Valor</source>
        <translation>Value</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Convocar &gt;&gt;</source>
        <translation>Call up &gt;&gt;</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&lt;&lt; Dispensar</source>
        <translation>&lt;&lt; Release</translation>
    </message>
</context>
<context>
    <name>quintaro::TelaCores</name>
    <message>
        <location filename="../codigo/interface/telaopcoes.cpp" line="+258"/>
        <location line="+3"/>
        <source>Cores de fundo da Lista</source>
        <translation>List background colours</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Goleiros:</source>
        <translation>Goalkeepers:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Laterais:</source>
        <translation>Full-backs:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Zagueiros:</source>
        <translation>Centre-backs:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Meias:</source>
        <translation>Midfielders:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Atacantes:</source>
        <translation>Forwards:</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Cores Padrão</source>
        <translation>Default colours</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fechar</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>quintaro::TelaCoresTime</name>
    <message>
        <location filename="../codigo/interface/telacorestime.cpp" line="+17"/>
        <source>Cores do time</source>
        <translation>Team colours</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+23"/>
        <source>Cor principal:</source>
        <translation>Main colour:</translation>
    </message>
    <message>
        <location line="-23"/>
        <location line="+23"/>
        <source>Cor secundária:</source>
        <translation>Secondary colour:</translation>
    </message>
    <message>
        <location line="-12"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>quintaro::TelaDemitido</name>
    <message>
        <location filename="../codigo/interface/telacarreira.cpp" line="+48"/>
        <source>Demitido!</source>
        <translation>Sacked!</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Troca de técnicos</source>
        <translation>Change of manager</translation>
    </message>
</context>
<context>
    <name>quintaro::TelaDisputa</name>
    <message>
        <location filename="../codigo/interface/teladisputa.cpp" line="+81"/>
        <location line="+7"/>
        <source>Decisão por Penaltis</source>
        <translation>Penalty shoot-out</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Batedor:</source>
        <translation>Takers:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Batedor</source>
        <translation>Taker</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>Gol</source>
        <translation>Goal</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Perdeu</source>
        <translation>Missed</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>%1 venceu.</source>
        <translation>%1 won.</translation>
    </message>
</context>
<context>
    <name>quintaro::TelaEditor</name>
    <message>
        <location filename="../codigo/editor/telaeditor.cpp" line="+79"/>
        <location line="+6"/>
        <source>Editor de Equipes</source>
        <translation>Team Editor</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Clubes</source>
        <translation>Clubs</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Seleções</source>
        <translation>National Teams</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Clube</source>
        <translation>Club</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+42"/>
        <source>País</source>
        <translation>Country</translation>
    </message>
    <message>
        <location line="-42"/>
        <location line="+6"/>
        <source>Nível</source>
        <translation>Level</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+352"/>
        <source>Seleção Nacional</source>
        <translation>National Team</translation>
    </message>
    <message>
        <location line="-339"/>
        <location line="+111"/>
        <source>Adicionar Equipe</source>
        <translation>Add team</translation>
    </message>
    <message>
        <location line="-111"/>
        <location line="+112"/>
        <source>Editar Equipe</source>
        <translation>Edit team</translation>
    </message>
    <message>
        <location line="-111"/>
        <location line="+112"/>
        <source>Excluir Equipe</source>
        <translation>Delete team</translation>
    </message>
    <message>
        <location line="-112"/>
        <source>Adicionar jogador</source>
        <translation>Add player</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+116"/>
        <source>Editar Jogador</source>
        <translation>Edit player</translation>
    </message>
    <message>
        <location line="-116"/>
        <source>Deletar Jogador</source>
        <translation>Delete player</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+117"/>
        <source>Transferir jogador</source>
        <translation>Transfer player</translation>
    </message>
    <message>
        <location line="-117"/>
        <source>Voltar</source>
        <translation>Back</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Sair</source>
        <translation>Quit</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+110"/>
        <source>Restaurar original</source>
        <translation>Restore original</translation>
    </message>
    <message>
        <location line="-103"/>
        <source>* seu: criado ou alterado por você (na sua pasta de dados)</source>
        <translation>* yours: created or changed by you (in your data folder)</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>T</source>
        <comment>coluna dos titulares</comment>
        <translation>S</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Estrela</source>
        <translation>Star</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Nome</source>
        <translation>Name</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Posição</source>
        <translation>Position</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Idade</source>
        <translation>Age</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Carac.</source>
        <translation>Skills</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Lado</source>
        <translation>Side</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>F5: +1 ano   F8: lado E   F9: lado D   F2: salvar</source>
        <translation>F5: +1 year   F8: side L   F9: side R   F2: save</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>Arquivo</source>
        <translation>File</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Salvar	F2</source>
        <translation>Save	F2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Voltar à tela inicial</source>
        <translation>Back to the start screen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sair do jogo</source>
        <translation>Quit game</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Equipe</source>
        <translation>Team</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Escudo...</source>
        <translation>Crest...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Jogador</source>
        <translation>Player</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Adicionar jogador	F1</source>
        <translation>Add player	F1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Deletar Jogador	Del</source>
        <translation>Delete Player	Del</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Clique para escolher o escudo</source>
        <translation>Click to choose the crest</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+193"/>
        <source>Nome Completo</source>
        <translation>Full Name</translation>
    </message>
    <message>
        <location line="-193"/>
        <location line="+194"/>
        <source>Nome abreviado</source>
        <translation>Short name</translation>
    </message>
    <message>
        <location line="-194"/>
        <location line="+195"/>
        <source>Técnico:</source>
        <translation>Manager:</translation>
    </message>
    <message>
        <location line="-194"/>
        <location line="+195"/>
        <source>Estádio:</source>
        <translation>Stadium:</translation>
    </message>
    <message>
        <location line="-195"/>
        <location line="+196"/>
        <source>Pais</source>
        <translation>Country</translation>
    </message>
    <message>
        <location line="-196"/>
        <location line="+197"/>
        <source>Nível inicial:</source>
        <translation>Starting level:</translation>
    </message>
    <message>
        <location line="-196"/>
        <location line="+197"/>
        <source>Arquivo:</source>
        <translation>File:</translation>
    </message>
    <message>
        <location line="-183"/>
        <source>Cor de fundo</source>
        <translation>Background colour</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cor de texto</source>
        <translation>Text colour</translation>
    </message>
    <message>
        <location line="+75"/>
        <location line="+53"/>
        <source> (danificado)</source>
        <translation> (damaged)</translation>
    </message>
    <message>
        <location line="-40"/>
        <location line="+48"/>
        <source>Arquivo danificado: aberto só para leitura</source>
        <translation>Damaged file: opened read-only</translation>
    </message>
    <message>
        <location line="-46"/>
        <source>Alterado por você: &quot;Restaurar original&quot; volta ao time instalado</source>
        <translation>Changed by you: &quot;Restore original&quot; goes back to the installed team</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Criado por você</source>
        <translation>Created by you</translation>
    </message>
    <message>
        <location line="+88"/>
        <source>Nível:</source>
        <translation>Level:</translation>
    </message>
    <message>
        <location line="+31"/>
        <location line="+12"/>
        <source>Arquivo danificado: aberto só para leitura. Nada é gravado nele, a não ser que você o salve (F2).</source>
        <translation>Damaged file: opened read-only. Nothing is written to it unless you save it (F2).</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>(sem escudo)</source>
        <translation>(no crest)</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Titulares: %1</source>
        <translation>Starters: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Total: %1 jogadores</source>
        <translation>Total: %1 players</translation>
    </message>
    <message>
        <location line="+98"/>
        <source>Quer mesmo excluir o time %1. Campeonatos podem deixar de funcionar corretamente por isso.</source>
        <translation>Do you really want to delete the team %1? Leagues may stop working properly because of it.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Este time não foi alterado por você</source>
        <translation>You have not changed this team</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Esta seleção não foi alterada por você</source>
        <translation>You have not changed this national team</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Quer mesmo restaurar %1 como veio com o jogo? As suas alterações nele serão perdidas.</source>
        <translation>Do you really want to restore %1 as it came with the game? Your changes to it will be lost.</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>O arquivo %1 está danificado. Gravá-lo de novo com o que foi possível ler?</source>
        <translation>The file %1 is damaged. Write it again with what could be read?</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Arquivo %1 salvo</source>
        <translation>File %1 saved</translation>
    </message>
    <message>
        <location line="+87"/>
        <source>%1 convocado para a seleção de %2</source>
        <translation>%1 called up to the %2 national team</translation>
    </message>
</context>
<context>
    <name>quintaro::TelaElencoClube</name>
    <message>
        <location filename="../codigo/interface/telasmercado.cpp" line="+30"/>
        <source>Confiança da diretoria:</source>
        <translation>Board confidence:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Confiança da torcida:</source>
        <translation>Fans&apos; confidence:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Nome</source>
        <translation>Name</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>P</source>
        <comment>posição</comment>
        <translation>P</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>F</source>
        <comment>força</comment>
        <translation>Str</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Idade</source>
        <translation>Age</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Salário</source>
        <translation>Wage</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Passe</source>
        <comment>valor do passe</comment>
        <translation>Fee</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Situação</source>
        <translation>Status</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Comprar</source>
        <translation>Buy</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fazer uma oferta</source>
        <translation>Make an offer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pegar por empréstimo</source>
        <translation>Take on loan</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>%1 jogadores</source>
        <translation>%1 players</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Emprestado até %1</source>
        <translation>On loan until %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Disponível para venda - $%1</source>
        <translation>Transfer-listed - $%1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Disponível para empréstimo</source>
        <translation>Available for loan</translation>
    </message>
    <message>
        <location line="+76"/>
        <source>Empréstimo realizado até %1</source>
        <translation>Loan agreed until %1</translation>
    </message>
</context>
<context>
    <name>quintaro::TelaEmprestimo</name>
    <message>
        <location filename="../codigo/interface/telafinancas.cpp" line="+10"/>
        <source>Empréstimo bancário</source>
        <translation>Bank loan</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+35"/>
        <source>Dinheiro em caixa:</source>
        <translation>Cash:</translation>
    </message>
    <message>
        <location line="-33"/>
        <location line="+33"/>
        <source>Valor já emprestado:</source>
        <translation>Amount already borrowed:</translation>
    </message>
    <message>
        <location line="-31"/>
        <location line="+32"/>
        <source>Juros semanais:</source>
        <translation>Weekly interest:</translation>
    </message>
    <message>
        <location line="-30"/>
        <source>Pegar 500 mil emprestado</source>
        <translation>Borrow 500 thousand</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pagar 500 mil</source>
        <translation>Repay 500 thousand</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Fechar</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>quintaro::TelaEscalar</name>
    <message>
        <location filename="../codigo/interface/telaescalacao.cpp" line="+199"/>
        <source>Escalação</source>
        <translation>Line-up</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Salvar escalação</source>
        <translation>Save line-up</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Situação</source>
        <translation>Status</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>P</source>
        <comment>posição</comment>
        <translation>P</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Nome</source>
        <translation>Name</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>F</source>
        <comment>força</comment>
        <translation>Str</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Energia</source>
        <translation>Fitness</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Car.</source>
        <translation>Skills</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Táticas automáticas</source>
        <translation>Automatic tactics</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Formação:</source>
        <translation>Formation:</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Jogo equilibrado</source>
        <translation>Balanced game</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Ataque total</source>
        <translation>All-out attack</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Contra-ataque (retranca)</source>
        <translation>Counter-attack (defensive)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Leve</source>
        <translation>Light</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Pesada</source>
        <translation>Tight</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Muito pesada</source>
        <translation>Very tight</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pelo meio</source>
        <translation>Through the middle</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Pelas laterais</source>
        <translation>Down the flanks</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Estilo de jogo:</source>
        <translation>Playing style:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tipo da marcação:</source>
        <translation>Marking:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Concentrar ataques:</source>
        <translation>Attack through:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Capitão:</source>
        <translation>Captain:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cobrança faltas:</source>
        <translation>Free kicks:</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Jogar &gt;&gt;</source>
        <translation>Play &gt;&gt;</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&lt;&lt; Voltar</source>
        <translation>&lt;&lt; Back</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>%1 improvisado como %2</source>
        <translation>%1 filling in as %2</translation>
    </message>
</context>
<context>
    <name>quintaro::TelaEscolhaTime</name>
    <message>
        <location filename="../codigo/interface/telaescolhatime.cpp" line="+36"/>
        <location line="+5"/>
        <source>Escolha o seu time</source>
        <translation>Choose your team</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Seu nome:</source>
        <translation>Your name:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Treinar time do país:</source>
        <translation>Manage a team from:</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>&lt;&lt; Voltar</source>
        <translation>&lt;&lt; Back</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Divisão regional</source>
        <translation>Regional division</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>Time %1</source>
        <translation>Team %1</translation>
    </message>
</context>
<context>
    <name>quintaro::TelaEstadio</name>
    <message>
        <location filename="../codigo/interface/telafinancas.cpp" line="+24"/>
        <source>Estádio</source>
        <translation>Stadium</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Setor</source>
        <translation>Section</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lugares</source>
        <translation>Seats</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ingresso</source>
        <translation>Ticket</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ampliar</source>
        <translation>Expand</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Pedir orçamento</source>
        <translation>Request a quote</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Iniciar construção</source>
        <translation>Start building</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Fechar</source>
        <translation>Close</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Capacidade atual:G:%1 A:%2 C:%3 Cm:%4</source>
        <translation>Current capacity: T:%1 St:%2 Se:%3 Bx:%4</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 lugares</source>
        <translation>%1 seats</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>(máximo + %1)</source>
        <translation>(max + %1)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Expansão em andamento, previsão de término:</source>
        <translation>Expansion under way, due to finish: </translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Digite os lugares a acrescentar em números inteiros positivos.</source>
        <translation>Enter the seats to add as positive whole numbers.</translation>
    </message>
</context>
<context>
    <name>quintaro::TelaFalecimento</name>
    <message>
        <location filename="../codigo/interface/telafalecimento.cpp" line="+31"/>
        <location line="+3"/>
        <source>Falecimento do jogador</source>
        <translation>Death of a player</translation>
    </message>
</context>
<context>
    <name>quintaro::TelaFimTemporada</name>
    <message>
        <location filename="../codigo/interface/telafimtemporada.cpp" line="+7"/>
        <source>Fim de temporada</source>
        <translation>End of season</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Temporada %1</source>
        <translation>Season %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Campeão</source>
        <translation>Champions</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Vice-Campeão</source>
        <translation>Runners-up</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Artilheiro</source>
        <translation>Top scorer</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Time</source>
        <translation>Team</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Gols</source>
        <translation>Goals</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Continuar &gt;&gt;</source>
        <translation>Continue &gt;&gt;</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>5 milhões</source>
        <translation>5 million</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>3.5 milhões</source>
        <translation>3.5 million</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>2.5 milhões</source>
        <translation>2.5 million</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>2 milhões</source>
        <translation>2 million</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1.5 milhão</source>
        <translation>1.5 million</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>1 milhão</source>
        <translation>1 million</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>750 mil</source>
        <translation>750 thousand</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>500 mil</source>
        <translation>500 thousand</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1ª Divisão</source>
        <translation>1st Division</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>2ª Divisão</source>
        <translation>2nd Division</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>3ª Divisão</source>
        <translation>3rd Division</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>4ª Divisão</source>
        <translation>4th Division</translation>
    </message>
    <message>
        <location line="+5"/>
        <source> - $1.5 milhão</source>
        <translation> - $1.5 million</translation>
    </message>
    <message>
        <location line="+4"/>
        <source> ($4 milhões)</source>
        <translation> ($4 million)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source> ($2 milhões)</source>
        <translation> ($2 million)</translation>
    </message>
    <message>
        <location line="+12"/>
        <location line="+1"/>
        <location line="+3"/>
        <source> ($5 milhões)</source>
        <translation> ($5 million)</translation>
    </message>
    <message>
        <location line="-4"/>
        <location line="+1"/>
        <location line="+1"/>
        <location line="+1"/>
        <location line="+1"/>
        <source> ($3 milhões)</source>
        <translation> ($3 million)</translation>
    </message>
    <message>
        <location line="-2"/>
        <location line="+1"/>
        <source> ($1.5 milhão)</source>
        <translation> ($1.5 million)</translation>
    </message>
</context>
<context>
    <name>quintaro::TelaGrafico</name>
    <message>
        <location filename="../codigo/interface/telagraficos.cpp" line="+87"/>
        <source>Nenhuma rodada do campeonato jogada nesta temporada ainda.</source>
        <translation>No league round played this season yet.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nenhuma temporada encerrada ainda: a primeira aparece aqui ao fim do campeonato.</source>
        <translation>No season finished yet: the first one appears here at the end of the league.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nenhum jogo com nota nesta temporada ainda.&lt;br&gt;(As notas dos jogos ficam guardadas só na temporada atual.)</source>
        <translation>No rated match this season yet.&lt;br&gt;(Match ratings are only kept for the current season.)</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Posição por rodada</source>
        <translation>Position by round</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 - posição na %2, rodada a rodada</source>
        <translation>%1 - position in the %2, round by round</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+18"/>
        <source>Posição</source>
        <translation>Position</translation>
    </message>
    <message>
        <location line="-9"/>
        <source>Rodada</source>
        <translation>Round</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Rodada %1 (%2): %3º colocado, %4 pontos</source>
        <translation>Round %1 (%2): position %3, %4 points</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Temporadas</source>
        <translation>Seasons</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> - colocação final e divisão, temporada a temporada</source>
        <translation> - final position and division, season by season</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Colocação</source>
        <comment>lugar na tabela</comment>
        <translation>Position</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Títulos</source>
        <translation>Trophies</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Temporada</source>
        <translation>Season</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>%1º - %2</source>
        <translation>pos. %1 - %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Títulos:</source>
        <translation>Trophies:</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Histórico do Jogador</source>
        <translation>Player history</translation>
    </message>
    <message>
        <location line="+6"/>
        <source> - gols e média de notas por temporada</source>
        <translation> - goals and average rating by season</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+27"/>
        <source>Gols</source>
        <translation>Goals</translation>
    </message>
    <message>
        <location line="-13"/>
        <source>Média de notas</source>
        <translation>Average rating</translation>
    </message>
    <message>
        <location line="+20"/>
        <location line="+28"/>
        <location line="+15"/>
        <source>Nota</source>
        <translation>Rating</translation>
    </message>
    <message>
        <location line="-30"/>
        <source>%1 gols em %2 jogos</source>
        <translation>%1 goals in %2 matches</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>média %1</source>
        <translation>average %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source> - notas dos jogos da temporada %1</source>
        <translation> - match ratings of the %1 season</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Jogo</source>
        <translation>Match</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Casa</source>
        <translation>Home</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Fora</source>
        <translation>Away</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>nota %1</source>
        <translation>rating %1</translation>
    </message>
</context>
<context>
    <name>quintaro::TelaHistoricoJogador</name>
    <message>
        <location filename="../codigo/interface/telahistoricoclube.cpp" line="+39"/>
        <source>Histórico do Jogador</source>
        <translation>Player history</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Jogo</source>
        <translation>Match</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Nota</source>
        <translation>Rating</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Gráfico</source>
        <translation>Chart</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>%1 jogos, %2 gols</source>
        <translation>%1 matches, %2 goals</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>, média %1</source>
        <translation>, average %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>As notas dos jogos ficam guardadas só na temporada atual.</source>
        <translation>Match ratings are only kept for the current season.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Nenhum jogo nesta temporada ainda.</source>
        <translation>No matches this season yet.</translation>
    </message>
</context>
<context>
    <name>quintaro::TelaInicializacao</name>
    <message>
        <location filename="../codigo/interface/telainicializacao.cpp" line="+19"/>
        <location line="+8"/>
        <source>Inicializando o jogo...</source>
        <translation>Starting the game...</translation>
    </message>
</context>
<context>
    <name>quintaro::TelaInicio</name>
    <message>
        <location filename="../codigo/interface/telainicio.cpp" line="+39"/>
        <source>carregando...</source>
        <translation>loading...</translation>
    </message>
    <message>
        <location line="+82"/>
        <source>O seu sistema está usando fontes grandes, o que deixará as telas do jogo cortadas.
Vá em propriedades de vídeo do Windows e mude a fonte para normal 96 DPI, e reinicie o computador para jogar.</source>
        <translation>Your system is using large fonts, which will cut off the game&apos;s screens.
Go to the Windows display properties, set the font to normal 96 DPI and restart the computer to play.</translation>
    </message>
</context>
<context>
    <name>quintaro::TelaJogosTime</name>
    <message>
        <location filename="../codigo/interface/telahistoricoclube.cpp" line="-190"/>
        <source>Jogos do seu time</source>
        <translation>Your team&apos;s matches</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Jogos do %1 - %2</source>
        <translation>%1 matches - %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Ver:</source>
        <translation>View:</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Local</source>
        <translation>Venue</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Adversário</source>
        <translation>Opponent</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Resultado</source>
        <translation>Result</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Campeonato</source>
        <translation>Competition</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Público</source>
        <translation>Attendance</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Renda</source>
        <translation>Receipts</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Casa</source>
        <translation>Home</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Fora</source>
        <translation>Away</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Clique duas vezes para ver o relatório do jogo</source>
        <translation>Double-click to see the match report</translation>
    </message>
</context>
<context>
    <name>quintaro::TelaLeilao</name>
    <message>
        <location filename="../codigo/interface/telasmercado.cpp" line="+190"/>
        <source>Venda de jogador em leilão</source>
        <translation>Player auction</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Suspenso por %1 jogo(s)</source>
        <translation>Suspended for %1 match(es)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Suspenso por 1 jogo</source>
        <translation>Suspended for 1 match</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Jogador contundido</source>
        <translation>Player injured</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Força: %1</source>
        <translation>Strength: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Principal característica: %1</source>
        <translation>Main skill: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Idade: %1</source>
        <translation>Age: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Energia: %1</source>
        <translation>Fitness: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Salário: %1</source>
        <translation>Wage: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Jogos: %1  Gols: %2  Cartões amarelos: %3</source>
        <translation>Matches: %1  Goals: %2  Yellow cards: %3</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Status: %1</source>
        <translation>Status: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Preço inicial: $%1</source>
        <translation>Starting price: $%1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Faça aqui sua oferta em milhares de $, por exemplo: 300 equivale à 300 mil, 1200 à 1 milhão e duzentos etc</source>
        <translation>Make your bid here in thousands of $, for example: 300 means 300 thousand, 1200 means 1 million 200 thousand, etc</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Sua oferta:</source>
        <translation>Your bid:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Ofertar</source>
        <translation>Bid</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Dinheiro em caixa: $%1</source>
        <translation>Cash: $%1</translation>
    </message>
</context>
<context>
    <name>quintaro::TelaNumero</name>
    <message>
        <location filename="../codigo/interface/telaselenco.cpp" line="-41"/>
        <source>Escolher número</source>
        <translation>Choose number</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Sem número</source>
        <translation>No number</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Número:</source>
        <translation>Number:</translation>
    </message>
</context>
<context>
    <name>quintaro::TelaOferta</name>
    <message>
        <location filename="../codigo/interface/telasmercado.cpp" line="-240"/>
        <source>Fazer proposta pelo jogador</source>
        <translation>Make an offer for the player</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Valor do passe:</source>
        <translation>Transfer fee:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>(em milhares de $)</source>
        <translation>(in thousands of $)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sua proposta:</source>
        <translation>Your offer:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Propor compra</source>
        <translation>Offer to buy</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Digite um número inteiro positivo, em milhares de $.</source>
        <translation>Type a positive whole number, in thousands of $.</translation>
    </message>
</context>
<context>
    <name>quintaro::TelaOpcoes</name>
    <message>
        <location filename="../codigo/interface/telaopcoes.cpp" line="-256"/>
        <location line="+3"/>
        <source>Opções</source>
        <translation>Options</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Opções gerais</source>
        <translation>General options</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cores e sons</source>
        <translation>Colours and sounds</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Visualização ligas</source>
        <translation>Leagues shown</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Fechar</source>
        <translation>Close</translation>
    </message>
    <message>
        <location line="+17"/>
        <location line="+3"/>
        <source>Lento</source>
        <translation>Slow</translation>
    </message>
    <message>
        <location line="-3"/>
        <location line="+3"/>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <location line="-3"/>
        <location line="+3"/>
        <source>Rápido</source>
        <translation>Fast</translation>
    </message>
    <message>
        <location line="-3"/>
        <location line="+3"/>
        <source>Bem rápido</source>
        <translation>Very fast</translation>
    </message>
    <message>
        <location line="-2"/>
        <location line="+3"/>
        <source>Super rápido</source>
        <translation>Super fast</translation>
    </message>
    <message>
        <location line="-3"/>
        <location line="+3"/>
        <source>Ultra rápido</source>
        <translation>Ultra fast</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>Hiper rápido</source>
        <translation>Hyper fast</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Ultrasonica</source>
        <translation>Ultrasonic</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Não salvar</source>
        <translation>Don&apos;t save</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>A cada 3 jogos</source>
        <translation>Every 3 matches</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>A cada jogo</source>
        <translation>Every match</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Início do ano</source>
        <translation>Start of the year</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sim</source>
        <translation>Yes</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Só término</source>
        <translation>Only on expiry</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Só faltando 3 semanas</source>
        <translation>Only 3 weeks before</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Não</source>
        <translation>No</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Velocidade do Jogo:</source>
        <translation>Match speed:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Velocidade do Jogo sem times humanos:</source>
        <translation>Match speed with no human teams:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Abrir janela de substituições no intervalo:</source>
        <translation>Open the substitutions window at half-time:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ver disputas de penaltys não humanas:</source>
        <translation>Watch shoot-outs with no human team:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mostrar mudança de técnicos:</source>
        <translation>Show manager changes:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Salvar automaticamente:</source>
        <translation>Save automatically:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Receber avisos de término de contratos:</source>
        <translation>Receive contract expiry notices:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Idioma:</source>
        <translation>Language:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Atualizar automaticamente contratos encerrados</source>
        <translation>Automatically renew expired contracts</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>O idioma escolhido vale a partir do próximo início do jogo.</source>
        <translation>The chosen language takes effect the next time the game starts.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Usar sons nos eventos do jogo</source>
        <translation>Use sounds for match events</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Usar cores na lista de jogadores</source>
        <translation>Use colours in the player list</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cores de fundo da Lista</source>
        <translation>List background colours</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mostrar em negrito os eventos do time da casa</source>
        <translation>Show the home team&apos;s events in bold</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>Libertadores:</source>
        <translation>Copa Libertadores:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Liga Campeões:</source>
        <translation>Champions League:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sul-Americana</source>
        <translation>Sudamericana</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copa Uefa:</source>
        <translation>UEFA Cup:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Ver jogos</source>
        <translation>Watch matches</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Só resultados</source>
        <translation>Results only</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Marque as ligas em que os jogos serão mostrados mesmo que não tenham times humanos:</source>
        <translation>Tick the leagues whose matches will be shown even without human teams:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>País</source>
        <translation>Country</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Obs.: as ligas desmarcadas acontecerão normalmente, mas apenas os resultados e estatísticas serão mostrados no final dos jogos. Ligas com times humanos são sempre visualizadas.</source>
        <translation>Note: unticked leagues are played as normal, but only the results and statistics are shown at the end of the matches. Leagues with human teams are always shown.</translation>
    </message>
</context>
<context>
    <name>quintaro::TelaPenalti</name>
    <message>
        <location filename="../codigo/interface/telapenalti.cpp" line="+62"/>
        <source>Penalti</source>
        <translation>Penalty</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Penalti a favor - escolha o batedor:</source>
        <translation>Penalty to us! Choose the taker:</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>P</source>
        <comment>posição</comment>
        <translation>P</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Jogador</source>
        <translation>Player</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>F</source>
        <comment>força</comment>
        <translation>Str</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Energia</source>
        <translation>Fitness</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Característ.</source>
        <translation>Skills</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Bater</source>
        <translation>Take it</translation>
    </message>
</context>
<context>
    <name>quintaro::TelaPersonalizado</name>
    <message>
        <location filename="../codigo/interface/telapersonalizado.cpp" line="+22"/>
        <location line="+5"/>
        <source>Campeonato personalizado</source>
        <translation>Custom championship</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>(neste tipo de camp. só é disputado a liga e a copa nacional)</source>
        <translation>(in this kind of championship only the league and the national cup are played)</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Países selecionados:</source>
        <translation>Countries selected:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Times selecionados:</source>
        <translation>Teams selected:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>(o limite para este campeonato é de 1000 clubes, alguns clubes selecionados não serão incluídos)</source>
        <translation>(this championship is limited to 1000 clubs; some of the selected clubs will not be included)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Sistema de disputa:</source>
        <translation>Format:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>4 divisões com 10 times cada</source>
        <translation>4 divisions of 10 teams each</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>2 divisões com 20 times cada</source>
        <translation>2 divisions of 20 teams each</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Jogar Copa de clubes</source>
        <translation>Play a club cup</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&lt;&lt; Voltar</source>
        <translation>&lt;&lt; Back</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Continuar &gt;&gt;</source>
        <translation>Continue &gt;&gt;</translation>
    </message>
</context>
<context>
    <name>quintaro::TelaPosRodada</name>
    <message>
        <location filename="../codigo/interface/telaposrodada.cpp" line="+16"/>
        <source>Resultados da rodada</source>
        <translation>Round results</translation>
    </message>
    <message>
        <location line="+90"/>
        <source>Gols</source>
        <translation>Goals</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Cartões</source>
        <translation>Cards</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Classificação após a rodada</source>
        <translation>Standings after the round</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Continuar &gt;&gt;</source>
        <translation>Continue &gt;&gt;</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Relatório da partida</source>
        <translation>Match report</translation>
    </message>
</context>
<context>
    <name>quintaro::TelaProcurar</name>
    <message>
        <location filename="../codigo/interface/telasmercado.cpp" line="+307"/>
        <location line="+48"/>
        <source>Procurar</source>
        <translation>Search</translation>
    </message>
    <message>
        <location line="-43"/>
        <source>Nome:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>(deixe em branco para qualquer)</source>
        <translation>(leave blank for any)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Posição:</source>
        <translation>Position:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Idade:</source>
        <translation>Age:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Força:</source>
        <translation>Strength:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Valor:</source>
        <translation>Value:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Característica 1:</source>
        <translation>Skill 1:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Característica 2:</source>
        <translation>Skill 2:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nacionalidade:</source>
        <translation>Nationality:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Só mostrar jogadores atuando no(a):</source>
        <translation>Only show players playing in:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Goleiro</source>
        <translation>Goalkeeper</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Lateral</source>
        <translation>Full-back</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Zagueiro</source>
        <translation>Centre-back</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Meio Campo</source>
        <translation>Midfielder</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Atacante</source>
        <translation>Forward</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Todas</source>
        <translation>All</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Qualquer</source>
        <translation>Any</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Só mostrar jogadores à venda</source>
        <translation>Only show transfer-listed players</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Só mostrar disponíveis para empréstimo</source>
        <translation>Only show players available for loan</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Só mostrar jogadores com estrela</source>
        <translation>Only show star players</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Jogador</source>
        <translation>Player</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Clube</source>
        <translation>Club</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Posição</source>
        <translation>Position</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>L</source>
        <comment>lado</comment>
        <translation>Side</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Força</source>
        <translation>Strength</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Idade</source>
        <translation>Age</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Salário</source>
        <translation>Wage</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Passe</source>
        <comment>valor do passe</comment>
        <translation>Fee</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Características</source>
        <translation>Skills</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>A venda</source>
        <translation>For sale</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Procurando ...</source>
        <translation>Searching ...</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Sim</source>
        <translation>Yes</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 jogadores encontrados</source>
        <translation>%1 players found</translation>
    </message>
</context>
<context>
    <name>quintaro::TelaRankingClubes</name>
    <message>
        <location filename="../codigo/interface/telahistoricorankings.cpp" line="+125"/>
        <location line="+1"/>
        <location line="+61"/>
        <source>Clube</source>
        <translation>Club</translation>
    </message>
    <message>
        <location line="-62"/>
        <location line="+1"/>
        <location line="+61"/>
        <source>Nacional</source>
        <translation>League</translation>
    </message>
    <message>
        <location line="-62"/>
        <location line="+1"/>
        <location line="+61"/>
        <source>Copa</source>
        <translation>Cup</translation>
    </message>
    <message>
        <location line="-62"/>
        <location line="+66"/>
        <source>Libert./Liga C.</source>
        <translation>Libert./CL</translation>
    </message>
    <message>
        <location line="-66"/>
        <location line="+67"/>
        <source>Sul-Amer./UEFA</source>
        <translation>Sudam./UEFA</translation>
    </message>
    <message>
        <location line="-67"/>
        <location line="+2"/>
        <location line="+61"/>
        <source>Mundial</source>
        <translation>Club World Cup</translation>
    </message>
    <message>
        <location line="-63"/>
        <location line="+2"/>
        <location line="+61"/>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <location line="-62"/>
        <location line="+61"/>
        <source>Estadual</source>
        <translation>State</translation>
    </message>
    <message>
        <location line="-60"/>
        <location line="+61"/>
        <source>Libertadores</source>
        <translation>Libertadores</translation>
    </message>
    <message>
        <location line="-61"/>
        <location line="+61"/>
        <source>Sul-Americana</source>
        <translation>Sudamericana</translation>
    </message>
    <message>
        <location line="-57"/>
        <location line="+3"/>
        <source>Ranking de clubes</source>
        <translation>Club Ranking</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Ranking por Colocação</source>
        <translation>Ranking by placings</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ranking por pontos corridos</source>
        <translation>Ranking by points</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Legenda: (PG/GP/GC)</source>
        <translation>Key: (Pts/GF/GA)</translation>
    </message>
    <message>
        <location line="+33"/>
        <source> pts</source>
        <translation> pts</translation>
    </message>
</context>
<context>
    <name>quintaro::TelaRankingTecnicos</name>
    <message>
        <location line="+52"/>
        <location line="+3"/>
        <source>Ranking de Técnicos</source>
        <translation>Manager Ranking</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Técnico</source>
        <translation>Manager</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Time atual</source>
        <translation>Current team</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>M</source>
        <comment>títulos: Mundial</comment>
        <translation>W</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>L</source>
        <comment>títulos: Libertadores/Liga dos Campeões</comment>
        <translation>L</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>S</source>
        <comment>títulos: Sul-Americana/Liga Europa</comment>
        <translation>S</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>N</source>
        <comment>títulos: Nacional</comment>
        <translation>Lg</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>C</source>
        <comment>títulos: Copa</comment>
        <translation>C</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>E</source>
        <comment>títulos: Estadual</comment>
        <translation>St</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Pontos</source>
        <translation>Points</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>M: Mundial, L: Libertadores/Liga dos Campeões, S: Sul-Americana/Liga Europa, N: Nacional, C: Copa, E: Estadual</source>
        <translation>W: Club World Cup, L: Libertadores/Champions League, S: Sudamericana/Europa League, Lg: League, C: Cup, St: State championship</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Obs: No ranking mundial os pontos ganhos no estadual não contam para a classificação</source>
        <translation>Note: in the world ranking, points won in state championships do not count</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Nenhum título</source>
        <translation>No trophies</translation>
    </message>
</context>
<context>
    <name>quintaro::TelaRelatorio</name>
    <message>
        <location filename="../codigo/interface/telarelatorio.cpp" line="+102"/>
        <source>Relatório da partida</source>
        <translation>Match report</translation>
    </message>
    <message>
        <location line="+88"/>
        <source>Estatísticas</source>
        <translation>Statistics</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Fechar &gt;&gt;</source>
        <translation>Close &gt;&gt;</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Formação inicial: %1  %2</source>
        <translation>Starting line-up: %1  %2</translation>
    </message>
</context>
<context>
    <name>quintaro::TelaRetrospecto</name>
    <message>
        <location filename="../codigo/interface/telahistoricoclube.cpp" line="-141"/>
        <source>Retrospecto</source>
        <translation>Record</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Retrospecto - </source>
        <translation>Record - </translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Ano</source>
        <translation>Year</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Campeonato</source>
        <translation>Competition</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Colocação</source>
        <comment>lugar na tabela</comment>
        <translation>Position</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>J</source>
        <translation>P</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>V</source>
        <translation>W</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>D</source>
        <translation>L</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>E</source>
        <translation>D</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>GP</source>
        <translation>GF</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>GC</source>
        <translation>GA</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Campeão</source>
        <translation>Champions</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Títulos</source>
        <translation>Trophies</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Nenhum</source>
        <translation>None</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Gráfico - posição por rodada</source>
        <translation>Chart - position by round</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gráfico - temporadas</source>
        <translation>Chart - seasons</translation>
    </message>
</context>
<context>
    <name>quintaro::TelaRodada</name>
    <message>
        <location filename="../codigo/interface/telarodada.cpp" line="+29"/>
        <source>Rodada</source>
        <translation>Round</translation>
    </message>
    <message>
        <location line="+28"/>
        <location line="+51"/>
        <source>Velocidade: %1</source>
        <translation>Speed: %1</translation>
    </message>
    <message>
        <location line="-51"/>
        <source>Super rápido</source>
        <translation>Super fast</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>F1 a F6: velocidade do jogo</source>
        <translation>F1 to F6: match speed</translation>
    </message>
    <message>
        <location line="+172"/>
        <source>Intervalo</source>
        <translation>Half-time</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Desempate por Penaltis</source>
        <translation>Penalty shoot-out</translation>
    </message>
</context>
<context>
    <name>quintaro::TelaRodadas</name>
    <message>
        <location filename="../codigo/interface/telarodadas.cpp" line="+28"/>
        <source>Tabela de jogos</source>
        <translation>Fixtures</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Nacional</source>
        <translation>League</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Estadual</source>
        <translation>State</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Libertadores</source>
        <translation>Libertadores</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Sul-Americana</source>
        <translation>Sudamericana</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Liga Campeões</source>
        <translation>Champions League</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Copa UEFA</source>
        <translation>UEFA Cup</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Rodada:</source>
        <translation>Round:</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Tabela 2ª fase</source>
        <translation>2nd round bracket</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Público</source>
        <translation>Attendance</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Renda</source>
        <translation>Receipts</translation>
    </message>
    <message>
        <location line="+83"/>
        <source>Grupo %1</source>
        <translation>Group %1</translation>
    </message>
</context>
<context>
    <name>quintaro::TelaSelecoes</name>
    <message>
        <location filename="../codigo/interface/telaselecoes.cpp" line="+56"/>
        <source>Grupo %1</source>
        <translation>Group %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Time</source>
        <translation>Team</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>PG</source>
        <translation>Pts</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>J</source>
        <translation>P</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>V</source>
        <translation>W</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>E</source>
        <translation>D</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>D</source>
        <translation>L</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>GP</source>
        <translation>GF</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>GC</source>
        <translation>GA</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>SG</source>
        <translation>GD</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Grupos</source>
        <translation>Groups</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Jogo</source>
        <translation>Match</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Local</source>
        <translation>Venue</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Time 1</source>
        <translation>Team 1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Placar</source>
        <translation>Score</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Time 2</source>
        <translation>Team 2</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+1"/>
        <location line="+1"/>
        <source>Oitavas</source>
        <translation>Last 16</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+1"/>
        <location line="+2"/>
        <location line="+1"/>
        <source>Quartas</source>
        <translation>Quarter-finals</translation>
    </message>
    <message>
        <location line="-2"/>
        <location line="+2"/>
        <source>Semi</source>
        <translation>Semi-finals</translation>
    </message>
    <message>
        <location line="-2"/>
        <location line="+3"/>
        <source>Final</source>
        <translation>Final</translation>
    </message>
    <message>
        <location line="-3"/>
        <location line="+3"/>
        <source>3º lugar</source>
        <translation>3rd place</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Mata-mata</source>
        <translation>Knockout</translation>
    </message>
</context>
<context>
    <name>quintaro::TelaSubstituto</name>
    <message>
        <location filename="../codigo/interface/telasubstituto.cpp" line="+18"/>
        <source>Substituição</source>
        <translation>Substitution</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Selecione o jogador para substituí-lo:</source>
        <translation>Select the player to replace him:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Improvisar como goleiro:</source>
        <translation>Stand-in goalkeeper:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Jogador</source>
        <translation>Player</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>P</source>
        <comment>posição</comment>
        <translation>P</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>F</source>
        <comment>força</comment>
        <translation>Str</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Energia</source>
        <translation>Fitness</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Fechar</source>
        <translation>Close</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Substituir</source>
        <translation>Substitute</translation>
    </message>
</context>
<context>
    <name>quintaro::TelaTatica</name>
    <message>
        <location filename="../codigo/interface/telatatica.cpp" line="+139"/>
        <source>Tática</source>
        <translation>Tactics</translation>
    </message>
    <message>
        <location line="+59"/>
        <source>Expulsão: %1 foi expulso. Reorganize o time.</source>
        <translation>Sending-off: %1 was sent off. Reorganise the team.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Intervalo</source>
        <translation>Half-time</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Estilo de Jogo</source>
        <translation>Playing Style</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Marcação</source>
        <translation>Marking</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Concentrar Ataques</source>
        <translation>Attack through</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Estatísticas</source>
        <translation>Statistics</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Voltar ao jogo &gt;&gt;</source>
        <translation>Back to the match &gt;&gt;</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>%1 pagantes</source>
        <translation>%1 spectators</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>(G:%1 A:%2 Cd:%3 Cm:%4)</source>
        <translation>(Ter:%1 Std:%2 Seat:%3 Box:%4)</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Primeiro Jogo</source>
        <translation>First Leg</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Posse de Bola</source>
        <translation>Possession</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Finalizações</source>
        <translation>Shots</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Roubadas bola</source>
        <translation>Tackles won</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Passes errados</source>
        <translation>Misplaced passes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Faltas cometidas</source>
        <translation>Fouls committed</translation>
    </message>
</context>
<context>
    <name>quintaro::TelaTecnicosHumanos</name>
    <message>
        <location filename="../codigo/interface/telacarreira.cpp" line="+17"/>
        <location line="+21"/>
        <location line="+4"/>
        <source>Técnicos Humanos</source>
        <translation>Human Managers</translation>
    </message>
    <message>
        <location line="-22"/>
        <source>Técnicos Humanos:</source>
        <translation>Human Managers:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Técnico</source>
        <translation>Manager</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Clube Atual</source>
        <translation>Current Club</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+9"/>
        <source>Adicionar novo</source>
        <translation>Add new</translation>
    </message>
    <message>
        <location line="-8"/>
        <source>Remover selecionado</source>
        <translation>Remove selected</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Nome do Técnico:</source>
        <translation>Manager&apos;s name:</translation>
    </message>
</context>
<context>
    <name>quintaro::TelaTorneio</name>
    <message>
        <location filename="../codigo/interface/telatorneio.cpp" line="+57"/>
        <source>Técnico: %1</source>
        <translation>Manager: %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Próximo jogo: %1</source>
        <translation>Next match: %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Tabela jogos</source>
        <translation>Fixtures</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Opções</source>
        <translation>Options</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Opções (F3)</source>
        <translation>Options (F3)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Escalar Time</source>
        <translation>Pick Team</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Salvar jogo</source>
        <translation>Save game</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>P</source>
        <comment>posição</comment>
        <translation>P</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Nome</source>
        <translation>Name</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Função</source>
        <translation>Role</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>F</source>
        <comment>força</comment>
        <translation>Str</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Energia</source>
        <translation>Fitness</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>G</source>
        <comment>gols</comment>
        <translation>Gls</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Car.</source>
        <translation>Skills</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>I</source>
        <comment>idade</comment>
        <translation>Age</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>M</source>
        <comment>moral</comment>
        <translation>M</translation>
    </message>
</context>
<context>
    <name>quintaro::TelaTransferencias</name>
    <message>
        <location filename="../codigo/interface/telasmercado.cpp" line="-178"/>
        <location line="+3"/>
        <source>Últimas transferências</source>
        <translation>Latest transfers</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Todos</source>
        <translation>All</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Técnicos</source>
        <translation>Managers</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Jogadores - %1</source>
        <translation>Players - %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+28"/>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <location line="-28"/>
        <location line="+28"/>
        <source>Jogador</source>
        <translation>Player</translation>
    </message>
    <message>
        <location line="-28"/>
        <location line="+28"/>
        <source>Clube de Origem</source>
        <translation>From Club</translation>
    </message>
    <message>
        <location line="-28"/>
        <location line="+28"/>
        <source>Clube de Destino</source>
        <translation>To Club</translation>
    </message>
    <message>
        <location line="-28"/>
        <location line="+28"/>
        <source>Valor</source>
        <translation>Value</translation>
    </message>
    <message>
        <location line="-12"/>
        <source>Temporada</source>
        <translation>Season</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Técnico</source>
        <translation>Manager</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Clube</source>
        <translation>Club</translation>
    </message>
</context>
<context>
    <name>quintaro::TelaVenda</name>
    <message>
        <location line="-249"/>
        <location line="+79"/>
        <source>Venda de jogador</source>
        <translation>Player sale</translation>
    </message>
    <message>
        <location line="-74"/>
        <source>Valor do passe: $%1</source>
        <translation>Transfer fee: $%1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Vender jogador no leilão</source>
        <translation>Sell the player at auction</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Colocar à venda à espera de um comprador:</source>
        <translation>Transfer-list and wait for a buyer:</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Preço inicial:</source>
        <translation>Starting price:</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+4"/>
        <source>(em milhares de $)</source>
        <translation>(in thousands of $)</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>Preço fixado:</source>
        <translation>Fixed price:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>(jogadores com contrato pagam uma multa de rescisão na venda de acordo com o tempo de contrato que falta)</source>
        <translation>(players under contract pay a termination fine when sold, according to the contract time left)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Multa estimada para este jogador: %1% do valor total</source>
        <translation>Estimated fine for this player: %1% of the total value</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Confirmar</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Escolha o leilão ou a venda por preço fixado.</source>
        <translation>Choose the auction or the sale at a fixed price.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Digite um número inteiro positivo, em milhares de $.</source>
        <translation>Type a positive whole number, in thousands of $.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>O preço inicial de $%1 está muito abaixo do valor do passe de %2 ($%3).
Iniciar o leilão assim mesmo?</source>
        <translation>The starting price of $%1 is far below %2&apos;s transfer fee ($%3).
Start the auction anyway?</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Sim</source>
        <translation>Yes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Não</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>quintaro::TelasQt</name>
    <message>
        <location filename="../codigo/interface/telasqt.cpp" line="+16"/>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+20"/>
        <source>Confirmação</source>
        <translation>Confirmation</translation>
    </message>
    <message>
        <location line="-17"/>
        <source>Amistosos de Pré-temporada</source>
        <translation>Pre-season Friendlies</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Deseja marcar amistosos de pré-temporada?</source>
        <translation>Do you want to arrange pre-season friendlies?</translation>
    </message>
    <message>
        <location line="+95"/>
        <source>Demitido!</source>
        <translation>Sacked!</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Espere agora que outro time resolva contrata-lo.</source>
        <translation>You must now wait for another club to offer you a job.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Técnico Demitido!</source>
        <translation>Manager Sacked!</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1 demitiu %2 %3.</source>
        <translation>%1 sacked %2 %3.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Para seu lugar foi contratado %1</source>
        <translation>Replacement: %1</translation>
    </message>
    <message>
        <location filename="../codigo/interface/telasqtmercado.cpp" line="+7"/>
        <source>%1
Esta querendo comprar o jogador por $%2
Deseja vende-lo por este preço?</source>
        <translation>%1
wants to buy the player for $%2
Do you want to sell him at this price?</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Proposta de compra</source>
        <translation>Transfer offer</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1
Está querendo comprar o jogador:
%2
Valor da proposta: $%3

Deseja aceitar a proposta e vender o jogador?</source>
        <translation>%1
wants to buy the player:
%2
Offer: $%3

Do you want to accept the offer and sell the player?</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Proposta de empréstimo</source>
        <translation>Loan offer</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 (%2ª divisão)
Está querendo por empréstimo o jogador:
%3

Deseja emprestar o jogador?</source>
        <translation>%1 (division %2)
wants to take the player on loan:
%3

Do you want to loan the player out?</translation>
    </message>
</context>
<context>
    <name>quintaro::cli</name>
    <message>
        <location filename="../codigo/cli/dias.cpp" line="+40"/>
        <source>== Dia %1 (%2)
</source>
        <translation>== Day %1 (%2)
</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>  (P: %1 x %2)</source>
        <translation>  (pens: %1 x %2)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>  público %1
</source>
        <translation>  attendance %1
</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>      %1  PG  J  V  E  D  GP  GC  SG
</source>
        <translation>      %1 Pts  P  W  D  L  GF  GA  GD
</translation>
    </message>
    <message>
        <location filename="../codigo/cli/novojogo.cpp" line="+71"/>
        <source>Nenhum clube encontrado em %1
</source>
        <translation>No club found in %1
</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Formato deve ser 20 ou 10
</source>
        <translation>Format must be 20 or 10
</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>País desconhecido: %1
</source>
        <translation>Unknown country: %1
</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Número de treinadores humanos deve ser de 1 a 6
</source>
        <translation>Number of human managers must be from 1 to 6
</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>O campeonato personalizado precisa de pelo menos %1 clubes (%2 selecionados)
</source>
        <translation>The custom league needs at least %1 clubs (%2 selected)
</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>%1 não tem clubes para uma liga; ignorado
</source>
        <translation>%1 has no clubs for a league; ignored
</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Time não encontrado nas ligas: %1
</source>
        <translation>Team not found in the leagues: %1
</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Primeira tela: %1
</source>
        <translation>First screen: %1
</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>clube</source>
        <comment>primeira tela</comment>
        <translation>club</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>rodada</source>
        <comment>primeira tela</comment>
        <translation>round</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Novo jogo %1, divisões de %2 clubes, país %3, copa &quot;%4&quot;
</source>
        <translation>New game %1, divisions of %2 clubs, country %3, cup &quot;%4&quot;
</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>sim</source>
        <translation>yes</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>não</source>
        <translation>no</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Competições: copa %1, estaduais %2, continentais %3/%4, Copa do Mundo %5, Copa América %6, Eurocopa %7
</source>
        <translation>Competitions: cup %1, state championships %2, continental %3/%4, World Cup %5, Copa América %6, European Championship %7
</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Liga %1: %2 clubes, %3 divisões%4
</source>
        <translation>League %1: %2 clubs, %3 divisions%4
</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> (+ divisão regional)</source>
        <translation> (+ regional division)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>  %1ª divisão: %2 clubes
</source>
        <translation>  division %1: %2 clubs
</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>  fora das divisões: %1 clubes
</source>
        <translation>  outside the divisions: %1 clubs
</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Clubes estrangeiros: %1; seleções: %2; jogadores: %3; técnicos: %4; partidas: %5
</source>
        <translation>Foreign clubs: %1; national teams: %2; players: %3; managers: %4; matches: %5
</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Dia %1 (%2), competição atual %3
</source>
        <translation>Day %1 (%2), current competition %3
</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Treinador %1: %2, %3 (%4)
</source>
        <translation>Manager %1: %2, %3 (%4)
</translation>
    </message>
    <message>
        <location filename="../codigo/cli/partida.cpp" line="+92"/>
        <source>Clube não encontrado em %1: %2
</source>
        <translation>Club not found in %1: %2
</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>1º</source>
        <comment>tempo</comment>
        <translation>1H</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>2º</source>
        <comment>tempo</comment>
        <translation>2H</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Fim de Jogo (passo %1): %2 %3 x %4 %5

</source>
        <translation>Full time (step %1): %2 %3 x %4 %5

</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Gols</source>
        <translation>Goals</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Posse (passos)</source>
        <translation>Possession (steps)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Finalizações</source>
        <translation>Shots</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Roubadas bola</source>
        <translation>Tackles won</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Passes certos</source>
        <translation>Passes completed</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Passes errados</source>
        <translation>Misplaced passes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Faltas cometidas</source>
        <translation>Fouls committed</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pênaltis</source>
        <translation>Penalties</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Amarelos</source>
        <translation>Yellow cards</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vermelhos</source>
        <translation>Red cards</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Contusões</source>
        <translation>Injuries</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Substituições rest.</source>
        <translation>Substitutions left</translation>
    </message>
    <message>
        <location filename="../codigo/cli/temporadas.cpp" line="+51"/>
        <source> (grupo %1)</source>
        <translation> (group %1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>-- %1: campeão %2, vice %3</source>
        <translation>-- %1: champions %2, runners-up %3</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>, 3º %1, 4º %2</source>
        <translation>, 3rd %1, 4th %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>   artilheiro: %1 (%2), %3 gols
</source>
        <translation>   top scorer: %1 (%2), %3 goals
</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>   entram na %1ª divisão: </source>
        <translation>   enter division %1: </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>   saem da %1ª divisão: </source>
        <translation>   leave division %1: </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>   sobem da %1ª para a %2ª: </source>
        <translation>   promoted from division %1 to %2: </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>   caem da %1ª para a %2ª: </source>
        <translation>   relegated from division %1 to %2: </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>-- Acesso e rebaixamento: %1
</source>
        <translation>-- Promotion and relegation: %1
</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>-- Técnicos: demitidos %1 (computador %2, humanos %3), contratados %4 (computador %5, humanos %6)
</source>
        <translation>-- Managers: sacked %1 (computer %2, human %3), hired %4 (computer %5, human %6)
</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>-- Mensagens aos clubes humanos: %1
</source>
        <translation>-- Messages to the human clubs: %1
</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>-- Mercado: %1 transferências, %2 empréstimos, %3 leilões
</source>
        <translation>-- Market: %1 transfers, %2 loans, %3 auctions
</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>   maior transferência: %1, %2 para %3, $%4
</source>
        <translation>   biggest transfer: %1, %2 to %3, $%4
</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>   vendas por país: %1; elencos nas divisões de %2 a %3 jogadores
</source>
        <translation>   sales by country: %1; squads in the divisions from %2 to %3 players
</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Perfil: %1 partidas em %2 s de CPU, %3 partidas por segundo
</source>
        <translation>Profile: %1 matches in %2 s of CPU, %3 matches per second
</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Perfil: motor %1%, escalações %2%, fechamento do dia %3%, fim de temporada %4%, outros %5%
</source>
        <translation>Profile: engine %1%, line-ups %2%, closing the day %3%, end of season %4%, other %5%
</translation>
    </message>
    <message>
        <location line="+110"/>
        <source>== Ranking por Colocação: %1
</source>
        <translation>== Ranking by Placings: %1
</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1. %2 %3 pts (Nacional %4, Estadual %5, Copa %6, Libertadores %7, Sul-Americana %8, Mundial %9)
</source>
        <translation>%1. %2 %3 pts (League %4, State %5, Cup %6, Libertadores %7, Sudamericana %8, Club World Cup %9)
</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>== Ranking por pontos corridos: %1  Legenda: (PG/GP/GC)
</source>
        <translation>== All-time points ranking: %1  Key: (Pts/GF/GA)
</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>== Temporada %1
</source>
        <translation>== Season %1
</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Temporada %1 jogada em %2 s
</source>
        <translation>Season %1 played in %2 s
</translation>
    </message>
</context>
<context>
    <name>quintaro::cli::Balanco</name>
    <message>
        <location filename="../codigo/cli/balanco.cpp" line="+90"/>
        <source>== Balanço: início da temporada %1 (%2)
   força da 1ª divisão (média/p90/no 100):</source>
        <translation>== Balance: start of season %1 (%2)
   1st division strength (mean/p90/at 100):</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>
   força por divisão e nível do clube (média):</source>
        <translation>
   strength by division and club level (mean):</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+60"/>
        <source> %1ª</source>
        <comment>divisão</comment>
        <translation> D%1</translation>
    </message>
    <message>
        <location line="-54"/>
        <source>
   idades nas ligas: até 20 %1%, 21-24 %2%, 25-28 %3%, 29-32 %4%, 33-35 %5%, 36-38 %6%, 39-41 %7%, 42+ %8%; </source>
        <translation>
   ages in the leagues: up to 20 %1%, 21-24 %2%, 25-28 %3%, 29-32 %4%, 33-35 %5%, 36-38 %6%, 39-41 %7%, 42+ %8%; </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>33 ou mais %1%; o mais velho %2
</source>
        <translation>33 or older %1%; the oldest %2
</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>== Balanço: fim da temporada %1 (%2)
   aposentadorias %3, jovens promovidos %4
   campeões:</source>
        <translation>== Balance: end of season %1 (%2)
   retirements %3, youth players promoted %4
   champions:</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>
   estaduais:</source>
        <translation>
   state championships:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>
   receita (ingressos + prêmios + patrocínio) / salários, mediana por divisão:</source>
        <translation>
   income (tickets + prize money + sponsorship) / wages, median by division:</translation>
    </message>
    <message>
        <location line="+20"/>
        <source> (salários %1 M, ingressos %2 M)</source>
        <translation> (wages %1 M, tickets %2 M)</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>== Balanço da série (%1 temporadas)
   força da 1ª divisão, desvio em relação à temporada %2 (média / p90):
</source>
        <translation>== Balance of the run (%1 seasons)
   1st division strength, deviation from season %2 (mean / p90):
</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>  t%1 %2%/%3%</source>
        <translation>  s%1 %2%/%3%</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>  pior %1%
</source>
        <translation>  worst %1%
</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>   33 anos ou mais:</source>
        <translation>   aged 33 or older:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source> t%1 %2%</source>
        <translation> s%1 %2%</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>
   aposentadorias por temporada (da 2ª à última): de %1 a %2, razão %3
</source>
        <translation>
   retirements per season (2nd to last): from %1 to %2, ratio %3
</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>   campeões diferentes por liga:</source>
        <translation>   different champions per league:</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>
   estaduais, títulos do maior campeão / disputados:</source>
        <translation>
   state championships, titles of the top champion / played:</translation>
    </message>
    <message>
        <location line="+13"/>
        <source> maior parcela %1%
   cobertura dos salários na 1ª divisão, temporada %2:</source>
        <translation> largest share %1%
   wage coverage in the 1st division, season %2:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source> mediana das ligas %1
</source>
        <translation> median of the leagues %1
</translation>
    </message>
</context>
<context>
    <name>quintaro::cli::CarreirasHumanas</name>
    <message>
        <location filename="../codigo/cli/temporadas.cpp" line="-107"/>
        <source>   técnico %1: %2, %3ª divisão, %4º lugar, caixa $%5; </source>
        <translation>   manager %1: %2, division %3, position %4, cash $%5; </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>empréstimos %1, obras %2, à venda %3, amistosos %4, escalação salva %5
</source>
        <translation>loans %1, stadium works %2, transfer-listed %3, friendlies %4, saved line-up %5
</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>sim</source>
        <translation>yes</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>não</source>
        <translation>no</translation>
    </message>
</context>
<context>
    <name>quintaro::cli::ContasHumanos</name>
    <message>
        <location filename="../codigo/cli/dinheiro.cpp" line="+69"/>
        <source>   %1: caixa $%2; </source>
        <translation>   %1: cash $%2; </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ingressos %1, patrocínio %2, prêmios %3, vendas %4, empréstimo %5, salários %6, compras %7, estádio %8, juros %9, </source>
        <translation>tickets %1, sponsorship %2, prize money %3, sales %4, loan %5, wages %6, purchases %7, stadium %8, interest %9, </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>multas %1, saldo %2; folha %3; contratos renovados %4, expirados %5; </source>
        <translation>fines %1, balance %2; payroll %3; contracts renewed %4, expired %5; </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>elenco %1, com contrato %2; idade %3 (divisão %4), força %5 (divisão %6)
</source>
        <translation>squad %1, under contract %2; age %3 (division %4), strength %5 (division %6)
</translation>
    </message>
</context>
<context>
    <name>quintaro::cli::SelecoesHumanas</name>
    <message>
        <location filename="../codigo/cli/temporadas.cpp" line="-56"/>
        <source>eliminada</source>
        <translation>eliminated</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>campeã</source>
        <translation>champions</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1º lugar</source>
        <translation>position %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>-- %1: %2 dirigida pelo técnico humano %3 (%4)
</source>
        <translation>-- %1: %2 managed by the human manager %3 (%4)
</translation>
    </message>
</context>
<context>
    <name>std</name>
    <message>
        <location filename="../codigo/cli/dias.cpp" line="-39"/>
        <location filename="../codigo/competicoes/campanhas.cpp" line="-211"/>
        <location line="+255"/>
        <location filename="../codigo/competicoes/historico.cpp" line="+87"/>
        <source>Camp. %1</source>
        <comment>estadual</comment>
        <translation>%1 Championship</translation>
    </message>
    <message>
        <location filename="../codigo/cli/partida.cpp" line="-72"/>
        <source>Gol: %1</source>
        <translation>Goal: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gol: %1 (contra)</source>
        <translation>Goal: %1 (own goal)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gol: %1 (de falta)</source>
        <translation>Goal: %1 (free kick)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gol: %1 (de penalti)</source>
        <translation>Goal: %1 (penalty)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 (perdeu penalti)</source>
        <translation>%1 (missed penalty)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cartão amarelo: %1</source>
        <translation>Yellow card: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Segundo amarelo, expulso: %1</source>
        <translation>Second yellow, sent off: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cartão vermelho: %1</source>
        <translation>Red card: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Contusão: %1</source>
        <translation>Injury: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Substituição: (%1) %2</source>
        <translation>Substitution: (%1) %2</translation>
    </message>
    <message>
        <location filename="../codigo/competicoes/campanhas.cpp" line="-246"/>
        <source>%1 - %2 divisão</source>
        <translation>%1 - %2 division</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+27"/>
        <source>Campeão</source>
        <comment>colocação</comment>
        <translation>Champions</translation>
    </message>
    <message>
        <location line="-24"/>
        <location line="+7"/>
        <source>Vice-Campeão</source>
        <translation>Runners-up</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>3º lugar</source>
        <translation>3rd place</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>4º lugar</source>
        <translation>4th place</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Elim. 1ª fase</source>
        <translation>Out in the 1st round</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Elim. %1</source>
        <translation>Out in the %1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Elim. na %1</source>
        <translation>Out in the %1</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>1ª fase</source>
        <comment>fase da copa</comment>
        <translation>1st round</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Oitavas</source>
        <comment>fase da copa</comment>
        <translation>last 16</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Quartas</source>
        <comment>fase da copa</comment>
        <translation>quarter-finals</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Semi-final</source>
        <comment>fase da copa</comment>
        <translation>semi-finals</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Final</source>
        <comment>fase da copa</comment>
        <translation>final</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Nenhuma temporada encerrada</source>
        <translation>No season finished yet</translation>
    </message>
    <message>
        <location line="+162"/>
        <source>Todos os jogos</source>
        <translation>All matches</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../codigo/partida/rodada.cpp" line="+65"/>
        <source>Amistosos</source>
        <translation>Friendlies</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nacional</source>
        <comment>competição</comment>
        <translation>League</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Estadual</source>
        <comment>competição</comment>
        <translation>State championship</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copa</source>
        <comment>competição</comment>
        <translation>Cup</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+33"/>
        <location filename="../codigo/dados/vocabulario.cpp" line="+44"/>
        <location filename="../codigo/partida/posrodada.cpp" line="-223"/>
        <source>Libertadores</source>
        <translation>Libertadores</translation>
    </message>
    <message>
        <location line="-33"/>
        <location line="+33"/>
        <location filename="../codigo/partida/posrodada.cpp" line="+0"/>
        <source>Liga Campeões</source>
        <translation>Champions League</translation>
    </message>
    <message>
        <location line="-32"/>
        <location line="+33"/>
        <location filename="../codigo/dados/vocabulario.cpp" line="+2"/>
        <location filename="../codigo/partida/posrodada.cpp" line="+1"/>
        <source>Sul-Americana</source>
        <translation>Sudamericana</translation>
    </message>
    <message>
        <location line="-33"/>
        <location line="+33"/>
        <source>Liga Europa</source>
        <translation>Europa League</translation>
    </message>
    <message>
        <location line="-32"/>
        <location line="+33"/>
        <location filename="../codigo/dados/jogosalvo.cpp" line="+421"/>
        <source>Mundial Interclubes</source>
        <translation>Club World Cup</translation>
    </message>
    <message>
        <location line="-32"/>
        <source>Seleções</source>
        <translation>National Teams</translation>
    </message>
    <message>
        <location line="+26"/>
        <location filename="../codigo/dados/jogosalvo.cpp" line="-7"/>
        <location filename="../codigo/dados/vocabulario.cpp" line="-6"/>
        <source>Amistoso</source>
        <translation>Friendly</translation>
    </message>
    <message>
        <location line="+92"/>
        <source>dom</source>
        <comment>dia da semana</comment>
        <translation>Sun</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>seg</source>
        <comment>dia da semana</comment>
        <translation>Mon</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ter</source>
        <comment>dia da semana</comment>
        <translation>Tue</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>qua</source>
        <comment>dia da semana</comment>
        <translation>Wed</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>qui</source>
        <comment>dia da semana</comment>
        <translation>Thu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>sex</source>
        <comment>dia da semana</comment>
        <translation>Fri</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>sáb</source>
        <comment>dia da semana</comment>
        <translation>Sat</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>%1 jogo: v %2, d %3, gp %4, gc %5</source>
        <translation>%1 match: W %2, L %3, GF %4, GA %5</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1 jogos: v %2, d %3, gp %4, gc %5</source>
        <translation>%1 matches: W %2, L %3, GF %4, GA %5</translation>
    </message>
    <message>
        <location filename="../codigo/competicoes/classificacao.cpp" line="+133"/>
        <source>%1ª</source>
        <comment>ordinal terminado em 1, fora 11</comment>
        <translation>%1st</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1ª</source>
        <comment>ordinal terminado em 2, fora 12</comment>
        <translation>%1nd</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1ª</source>
        <comment>ordinal terminado em 3, fora 13</comment>
        <translation>%1rd</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1ª</source>
        <comment>ordinal</comment>
        <translation>%1th</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1º</source>
        <comment>ordinal terminado em 1, fora 11</comment>
        <translation>%1st</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1º</source>
        <comment>ordinal terminado em 2, fora 12</comment>
        <translation>%1nd</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1º</source>
        <comment>ordinal terminado em 3, fora 13</comment>
        <translation>%1rd</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1º</source>
        <comment>ordinal</comment>
        <translation>%1th</translation>
    </message>
    <message>
        <location filename="../codigo/competicoes/quadros.cpp" line="+133"/>
        <source>%1ª rodada - %2 turno</source>
        <translation>Round %1 - %2 stage</translation>
    </message>
    <message>
        <location filename="../codigo/competicoes/selecoes.cpp" line="+609"/>
        <location filename="../codigo/dados/jogosalvo.cpp" line="+9"/>
        <location filename="../codigo/dados/vocabulario.cpp" line="+7"/>
        <source>Copa do Mundo</source>
        <translation>World Cup</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../codigo/dados/jogosalvo.cpp" line="+1"/>
        <location filename="../codigo/dados/vocabulario.cpp" line="+1"/>
        <source>Copa América</source>
        <translation>Copa América</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../codigo/dados/jogosalvo.cpp" line="+1"/>
        <location filename="../codigo/dados/vocabulario.cpp" line="+1"/>
        <source>Eurocopa</source>
        <translation>European Championship</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 - %2ª rodada</source>
        <translation>%1 - Round %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Oitavas de final</source>
        <translation>Round of 16</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+2"/>
        <location filename="../codigo/partida/rodada.cpp" line="+23"/>
        <source>Quartas de final</source>
        <translation>Quarter-finals</translation>
    </message>
    <message>
        <location line="-1"/>
        <location line="+1"/>
        <location filename="../codigo/partida/rodada.cpp" line="+0"/>
        <source>Semi-final</source>
        <translation>Semi-finals</translation>
    </message>
    <message>
        <location line="-1"/>
        <location line="+1"/>
        <location filename="../codigo/partida/rodada.cpp" line="+0"/>
        <source>Final</source>
        <translation>Final</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>%1 Grupo %2</source>
        <translation>%1 Group %2</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>1º Grupo A</source>
        <translation>1st Group A</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>2º Grupo B</source>
        <translation>2nd Group B</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1º Grupo C</source>
        <translation>1st Group C</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>2º melhor 3º col.</source>
        <translation>2nd-best 3rd place</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1º Grupo B</source>
        <translation>1st Group B</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>2º Grupo A</source>
        <translation>2nd Group A</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1º melhor 3º col.</source>
        <translation>Best 3rd place</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>2º Grupo C</source>
        <translation>2nd Group C</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Perdedor jogo %1</source>
        <translation>Loser match %1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Vencedor jogo %1</source>
        <translation>Winner match %1</translation>
    </message>
    <message>
        <location filename="../codigo/dados/jogosalvo.cpp" line="-9"/>
        <source>Campeonato Nacional %1ª rodada - %2º turno</source>
        <translation>National League round %1 - stage %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../codigo/dados/vocabulario.cpp" line="-7"/>
        <source>Copa Nacional</source>
        <translation>National Cup</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../codigo/dados/vocabulario.cpp" line="+1"/>
        <source>Campeonato estadual</source>
        <translation>State championship</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Libertadores/Liga Campeões</source>
        <translation>Copa Libertadores/Champions League</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sul-Americana/Liga Europa</source>
        <translation>Copa Sudamericana/Europa League</translation>
    </message>
    <message>
        <location filename="../codigo/dados/pastasmundo.cpp" line="+99"/>
        <source>O arquivo &quot;%1&quot; da sua pasta de times (%2) está danificado; o jogo usa o arquivo original instalado.</source>
        <translation>The file &quot;%1&quot; in your teams folder (%2) is damaged; the game uses the original installed file.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>O arquivo &quot;%1&quot; da sua pasta de times (%2) está danificado e não pode ser usado.</source>
        <translation>The file &quot;%1&quot; in your teams folder (%2) is damaged and cannot be used.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>O arquivo %1 não tem original instalado para restaurar</source>
        <translation>The file %1 has no installed original to restore</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Não foi possível excluir o arquivo %1</source>
        <translation>Could not delete the file %1</translation>
    </message>
    <message>
        <location filename="../codigo/dados/vocabulario.cpp" line="-153"/>
        <source>Goleiro</source>
        <translation>Goalkeeper</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Lateral</source>
        <translation>Full-back</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Zagueiro</source>
        <translation>Centre-back</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Meio Campo</source>
        <translation>Midfielder</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Atacante</source>
        <translation>Forward</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Colocação</source>
        <translation>Positioning</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Def. penalti</source>
        <translation>Penalty saving</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Reflexo</source>
        <translation>Reflexes</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Saída gol</source>
        <translation>Rushing out</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Armação</source>
        <translation>Playmaking</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cabeceio</source>
        <translation>Heading</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cruzamento</source>
        <translation>Crossing</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Desarme</source>
        <translation>Tackling</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Drible</source>
        <translation>Dribbling</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Finalização</source>
        <translation>Finishing</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Marcação</source>
        <translation>Marking</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Passe</source>
        <translation>Passing</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Resistência</source>
        <translation>Stamina</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Velocidade</source>
        <translation>Pace</translation>
    </message>
    <message>
        <location line="+23"/>
        <location line="+2"/>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Defensivo</source>
        <translation>Defensive</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+2"/>
        <source>Ofensivo</source>
        <translation>Attacking</translation>
    </message>
    <message>
        <location line="-2"/>
        <location line="+2"/>
        <source>Ala</source>
        <translation>Wide</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Líbero</source>
        <translation>Sweeper</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Volante</source>
        <translation>Holding</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Recuado</source>
        <translation>Deep-lying</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Pelo meio</source>
        <translation>Through the middle</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Pela ponta</source>
        <translation>On the wing</translation>
    </message>
    <message>
        <location line="+67"/>
        <source>Campeonato %1</source>
        <translation>%1 League</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Esquerdo</source>
        <comment>lado</comment>
        <translation>Left</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Direito</source>
        <comment>lado</comment>
        <translation>Right</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>E</source>
        <comment>letra do lado</comment>
        <translation>L</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>D</source>
        <comment>letra do lado</comment>
        <translation>R</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Camp. %1</source>
        <translation>%1 League</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> - Regional</source>
        <translation> - Regional</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> - 2ª divisão</source>
        <translation> - 2nd division</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> - 3ª divisão</source>
        <translation> - 3rd division</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> - 4ª divisão</source>
        <translation> - 4th division</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Copa %1</source>
        <comment>copa nacional: %1 o país com artigo, %2 o adjetivo</comment>
        <translation>%2 Cup</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Campeonato Nacional</source>
        <translation>National League</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Liga dos Campeões</source>
        <translation>Champions League</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mundia de Clubes</source>
        <translation>Club World Cup</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../codigo/partida/posrodada.cpp" line="+0"/>
        <location filename="../codigo/partida/rodada.cpp" line="-39"/>
        <source>Liga Europa da UEFA</source>
        <translation>UEFA Europa League</translation>
    </message>
    <message>
        <location filename="../codigo/editor/apoioeditor.cpp" line="+10"/>
        <source>Não foi possível abrir a imagem %1</source>
        <translation>Could not open the image %1</translation>
    </message>
    <message>
        <location line="+16"/>
        <location line="+17"/>
        <source>Não foi possível copiar o escudo para teams/escudos</source>
        <translation>Could not copy the crest to teams/escudos</translation>
    </message>
    <message>
        <location filename="../codigo/editor/baseequipes.cpp" line="-644"/>
        <source>%1 muito longo (máximo de %2 caracteres)</source>
        <translation>%1 too long (at most %2 characters)</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>O arquivo %1 está danificado e foi aberto só para leitura. Para regravá-lo com o que pôde ser lido, use Salvar (F2).</source>
        <translation>The file %1 is damaged and was opened read-only. To write it again with what could be read, use Save (F2).</translation>
    </message>
    <message>
        <location line="+238"/>
        <source>Nome completo não informado</source>
        <translation>Full name not given</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Nome completo</source>
        <translation>Full name</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nome abreviado não informado</source>
        <translation>Short name not given</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Nome abreviado</source>
        <translation>Short name</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Técnico não informado</source>
        <translation>Manager not given</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+137"/>
        <source>Nome do técnico</source>
        <translation>Manager&apos;s name</translation>
    </message>
    <message>
        <location line="-136"/>
        <source>Estádio não informado</source>
        <translation>Stadium not given</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Nome do estádio</source>
        <translation>Stadium name</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Nome arquivo não informado</source>
        <translation>File name not given</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Nome do arquivo</source>
        <translation>File name</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nome de arquivo inválido: não use \ / : * ? &quot; &lt; &gt; |</source>
        <translation>Invalid file name: do not use \ / : * ? &quot; &lt; &gt; |</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Escolha o país do time</source>
        <translation>Choose the team&apos;s country</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nível inicial inválido</source>
        <translation>Invalid starting level</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nome do escudo</source>
        <translation>Crest name</translation>
    </message>
    <message>
        <location line="+127"/>
        <source>Nome do técnico não inserido</source>
        <translation>Manager&apos;s name not entered</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Nível inválido</source>
        <translation>Invalid level</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nome do símbolo</source>
        <translation>Symbol name</translation>
    </message>
    <message>
        <location filename="../codigo/gestao/amistosos.cpp" line="+44"/>
        <source>Este será um amistoso entre dois times humanos, clique em sim para que seja marcado.</source>
        <translation>This will be a friendly between two human teams; click Yes to arrange it.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>O clube %1 quer uma cota de %2
O dinheiro será descontado imediatamente. Confirmar o amistoso?</source>
        <translation>%1 want a fee of %2
The money will be deducted at once. Confirm the friendly?</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>amistoso marcado</source>
        <translation>friendly arranged</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 já tem amistoso nesta data</source>
        <translation>%1 already have a friendly on this date</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>dinheiro insuficiente para a cota de %1</source>
        <translation>not enough money for the fee of %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>amistoso rejeitado</source>
        <translation>friendly rejected</translation>
    </message>
    <message>
        <location filename="../codigo/gestao/caixapostal.cpp" line="+121"/>
        <source> e </source>
        <comment>entre os nomes de dois jogadores</comment>
        <translation> and </translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Diretoria</source>
        <translation>Board</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Torcida</source>
        <translation>Fans</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Jogador: %1</source>
        <translation>Player: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Imprensa</source>
        <translation>Press</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dep. Médico</source>
        <translation>Medical Dept.</translation>
    </message>
    <message>
        <location filename="../codigo/gestao/carreira.cpp" line="-296"/>
        <source>você não foi aprovado como treinador de nosso clube, da próxima vez tente ter melhores resultados</source>
        <translation>you did not win approval as our club&apos;s manager; next time try to get better results</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>pois você estava levando nosso clube para um pântano de dívidas sem fim</source>
        <translation>because you were leading our club into an endless swamp of debt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>porque a pressão da torcida foi grande pois seus resultados não estavam sendo bons</source>
        <translation>because the fans&apos; pressure was strong, as your results were not good</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>pois não foi aprovado como treinador do clube, muitas derrotas e poucas vitórias</source>
        <translation>because he did not win approval as the club&apos;s manager: too many defeats and too few wins</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>pois estava levando nosso clube para um pântano de dívidas sem fim</source>
        <translation>because he was leading our club into an endless swamp of debt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>porque a pressão da torcida foi grande pois os resultados não estavam sendo nada bons</source>
        <translation>because the fans&apos; pressure was strong, as the results were not good at all</translation>
    </message>
    <message>
        <location line="+314"/>
        <source>Nome do técnico não informado</source>
        <translation>Manager&apos;s name not given</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Já existem 6 técnicos humanos no jogo</source>
        <translation>There are already 6 human managers in the game</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Para remover um técnico antes é necessário demiti-lo do time.</source>
        <translation>To remove a manager you must first dismiss him from his team.</translation>
    </message>
    <message>
        <location filename="../codigo/gestao/escolhas.cpp" line="+89"/>
        <source>Jogar Copa do Brasil</source>
        <translation>Play Brazilian Cup</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Jogar Copa do(a) %1</source>
        <translation>Play the national cup (%1)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Jogar Taça Libertadores</source>
        <translation>Play Copa Libertadores</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Jogar Copa dos Campeões</source>
        <translation>Play Champions Cup</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Jogar Copa Sul-Americana</source>
        <translation>Play Copa Sudamericana</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Jogar Liga Europa da UEFA</source>
        <translation>Play UEFA Europa League</translation>
    </message>
    <message>
        <location line="+131"/>
        <source>Time inválido</source>
        <translation>Invalid team</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Iniciar jogo</source>
        <translation>Start game</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Escolher time %1</source>
        <translation>Choose team %1</translation>
    </message>
    <message>
        <location filename="../codigo/gestao/financas.cpp" line="+8"/>
        <source>Já existe uma obra em andamento neste estádio.</source>
        <translation>Works are already under way at this stadium.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dinheiro insuficiente para esta obra.</source>
        <translation>Not enough money for these works.</translation>
    </message>
    <message>
        <location filename="../codigo/gestao/mercado.cpp" line="-370"/>
        <location line="+2"/>
        <location line="+3"/>
        <location line="+13"/>
        <location line="+3"/>
        <source>Jogador não está emprestado.</source>
        <translation>Player is not on loan.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Não foi possível comprar o jogador.</source>
        <translation>The player could not be bought.</translation>
    </message>
    <message>
        <location line="+162"/>
        <source>Para jogar no seu clube %1 quer um aumento de salário de %2 vezes, passando seu salário para $%3. Deseja aceitar?</source>
        <translation>To play for your club, %1 wants his wage multiplied by %2, raising it to $%3. Do you accept?</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Jogador não disponível para empréstimo.</source>
        <translation>Player not available for loan.</translation>
    </message>
    <message>
        <location filename="../codigo/gestao/painelclube.cpp" line="-218"/>
        <location filename="../codigo/partida/escalacao.cpp" line="-82"/>
        <source>Contrato expirado</source>
        <translation>Contract expired</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Contrato expira em 1 semana</source>
        <translation>Contract expires in 1 week</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Contrato expira em menos de 3 semanas</source>
        <translation>Contract expires in less than 3 weeks</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 divisão estadual</source>
        <translation>%1 state division</translation>
    </message>
    <message>
        <location filename="../codigo/competicoes/classificacao.cpp" line="-15"/>
        <source>%1 divisão</source>
        <translation>%1 division</translation>
    </message>
    <message>
        <location filename="../codigo/gestao/painelclube.cpp" line="+3"/>
        <source> - %1 colocado</source>
        <translation> - %1 place</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>1 notícia não lida</source>
        <translation>1 unread message</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 notícias não lidas</source>
        <translation>%1 unread messages</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Moral do time: Ruim</source>
        <translation>Team morale: Poor</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Moral do time: Boa</source>
        <translation>Team morale: Good</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Moral do time: Excelente</source>
        <translation>Team morale: Excellent</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Suspenso por 1 jogo: 3 cartões amarelos</source>
        <translation>Suspended for 1 match: 3 yellow cards</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Suspenso por %1 jogo(s)</source>
        <translation>Suspended for %1 match(es)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Contundido até %1</source>
        <translation>Injured until %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Jogador só disponível no próximo jogo</source>
        <translation>Player available from the next match only</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Emprestado até %1</source>
        <translation>On loan until %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Contrato até %1</source>
        <translation>Contract until %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Jogador com contrato expirado</source>
        <translation>Player&apos;s contract has expired</translation>
    </message>
    <message>
        <location filename="../codigo/partida/controle.cpp" line="+24"/>
        <source>I</source>
        <comment>intervalo</comment>
        <translation>HT</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>2º</source>
        <comment>tempo da partida</comment>
        <translation>2nd</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>1º</source>
        <comment>tempo da partida</comment>
        <translation>1st</translation>
    </message>
    <message>
        <location line="+20"/>
        <location line="+9"/>
        <source>Tec: %1</source>
        <translation>Mgr: %1</translation>
    </message>
    <message>
        <location filename="../codigo/partida/escalacao.cpp" line="+1"/>
        <source>Jogador contundido</source>
        <translation>Player injured</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Suspenso para este jogo</source>
        <translation>Suspended for this match</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Disponível só no próximo jogo</source>
        <translation>Available only from the next match</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>%1 está contundido e não pode jogar.
Tire-o do time titular antes de confirmar a escalação.</source>
        <translation>%1 is injured and cannot play.
Take him out of the first team before confirming the line-up.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 está suspenso e não pode jogar.
Tire-o do time titular antes de confirmar a escalação.</source>
        <translation>%1 is suspended and cannot play.
Take him out of the first team before confirming the line-up.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 está contundido e não pode jogar.
Tire-o do banco de reservas antes de confirmar a escalação.</source>
        <translation>%1 is injured and cannot play.
Take him off the substitutes&apos; bench before confirming the line-up.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 está suspenso e não pode jogar.
Tire-o do banco de reservas antes de confirmar a escalação.</source>
        <translation>%1 is suspended and cannot play.
Take him off the substitutes&apos; bench before confirming the line-up.</translation>
    </message>
    <message>
        <location line="+226"/>
        <source>G</source>
        <comment>letra da posição</comment>
        <translation>G</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>L</source>
        <comment>letra da posição</comment>
        <translation>B</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Z</source>
        <comment>letra da posição</comment>
        <translation>D</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>M</source>
        <comment>letra da posição</comment>
        <translation>M</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A</source>
        <comment>letra da posição</comment>
        <translation>F</translation>
    </message>
    <message>
        <location filename="../codigo/partida/posrodada.cpp" line="+14"/>
        <source> (contra)</source>
        <translation> (own goal)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> (de falta)</source>
        <translation> (free kick)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> (de penalti)</source>
        <translation> (penalty)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> (perdeu penalti)</source>
        <translation> (missed penalty)</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>/1º</source>
        <translation>/1st</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>/2º</source>
        <translation>/2nd</translation>
    </message>
    <message>
        <location line="+212"/>
        <source>s/n</source>
        <comment>sem nota</comment>
        <translation>n/r</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>,5</source>
        <comment>meio ponto da nota</comment>
        <translation>.5</translation>
    </message>
    <message>
        <location filename="../codigo/partida/rodada.cpp" line="-2"/>
        <source>Campeonato %1</source>
        <comment>estadual</comment>
        <translation>%1 Championship</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Taça Libertadores</source>
        <translation>Copa Libertadores</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Copa dos Campeões</source>
        <translation>European Cup</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copa Sul-Americana</source>
        <translation>Copa Sudamericana</translation>
    </message>
    <message>
        <location line="+11"/>
        <source> - %1º turno - %2ª rodada</source>
        <translation> - Stage %1 - Round %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1º jogo</source>
        <translation>Leg %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source> - 1ª fase - </source>
        <translation> - First round - </translation>
    </message>
    <message>
        <location line="+0"/>
        <source> - Oitavas de Final - </source>
        <translation> - Round of 16 - </translation>
    </message>
    <message>
        <location line="+1"/>
        <source> - Quartas de Final - </source>
        <translation> - Quarter-finals - </translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+15"/>
        <source> - Semi-final - </source>
        <translation> - Semi-finals - </translation>
    </message>
    <message>
        <location line="-14"/>
        <location line="+4"/>
        <location line="+10"/>
        <source> - Final - </source>
        <translation> - Final - </translation>
    </message>
    <message>
        <location line="-1"/>
        <source> - Oitavas de final - </source>
        <translation> - Round of 16 - </translation>
    </message>
    <message>
        <location line="+0"/>
        <source> - Quartas de final - </source>
        <translation> - Quarter-finals - </translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Mundial Interclubes - </source>
        <translation>Club World Cup - </translation>
    </message>
    <message>
        <location filename="../codigo/utils/numeros.cpp" line="+18"/>
        <location line="+7"/>
        <source>%1 mil</source>
        <translation>%1 thousand</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 milhão </source>
        <translation>%1 million </translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1 milhões </source>
        <translation>%1 million </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 milhão %2 mil</source>
        <translation>%1 million %2 thousand</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1 milhões %2 mil</source>
        <translation>%1 million %2 thousand</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 bilhão %2 milhões </source>
        <translation>%1 billion %2 million </translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1 bilhões %2 milhões </source>
        <translation>%1 billion %2 million </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 bilhão %2 milhões %3 mil</source>
        <translation>%1 billion %2 million %3 thousand</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1 bilhões %2 milhões %3 mil</source>
        <translation>%1 billion %2 million %3 thousand</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>.</source>
        <comment>separador de milhares</comment>
        <translation>,</translation>
    </message>
</context>
</TS>
