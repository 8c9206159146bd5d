/*
 * Two fixed tables of Portuguese texts, each entry wrapped in TRADUZIVEL: message bodies numbered
 * 1 to 74 and subjects numbered 1 to 19. Slot 0 of each holds no text, so a message or subject
 * number is used directly as the array index. Each bound equals the last number plus one: an extra
 * initializer fails to compile, and a missing one leaves a trailing null pointer instead of a
 * text. As inline constexpr arrays in a header they share one definition across every file that
 * includes them and never change at run time.
 */
#pragma once
// The bodies and subjects of the inbox messages, by number (index 0 = none), in Portuguese:
// the inbox translates them when it shows a message.
#include "utils/traducao.h"

namespace quintaro {

// Numbers are grouped by the event they report: 1 and 73 greet the coach, 2 to 17 explain
// suspensions, 18 to 21 are players protesting fines, 22 to 24 signings, 25 to 45 injuries from
// two weeks out to long spells, 46 to 48 fans after heavy defeats, 51 to 63 squad splits, bench
// and contract complaints, fights and overwork, 67 to 74 raises, sales, national-team rumours,
// contract ends and loan returns. 22 and 23, and 67 and 68, carry the same words under two
// numbers, and 69 stops after "por " so it only reads whole with text appended.
inline constexpr const char* TEXTOSMENSAGEM[75] = {
    "",
    TRADUZIVEL("Seja bem vind@ ao nosso clube. Estamos em busca de uma grande campanha, não aceitaremos uma má gestão financeira. Boa sorte!"),  // 1
    TRADUZIVEL("O jogador simplesmente cuspiu na cara do árbitro. 10 jogos de suspensão até que foi uma pena leve."),  // 2
    TRADUZIVEL("Ele foi punido com 10 jogos por ofensas morais ao árbitro. Essa pena foi bem pesada."),  // 3
    TRADUZIVEL("O STJD puniu o jogador por um carrinho desleal por trás, 5 jogos foi uma pena dura demais."),  // 4
    TRADUZIVEL("O jogador pegou uma suspensão de 5 jogos por ter agredido intencionalmente o adversário."),  // 5
    TRADUZIVEL("O jogador deu uma cotovelada no adversário. Nós da diretoria achamos que 5 jogos foi uma pena execessiva."),  // 6
    TRADUZIVEL("O jogador foi punido por ter dado um carrinho desleal por trás, pegou 3 jogos de suspensão."),  // 7
    TRADUZIVEL("O jogador pegou uma suspensão de 3 jogos por ter dado uma cotovelada no adversário."),  // 8
    TRADUZIVEL("O jogador parou violentamente uma jogada de gol do adversário, pegou 3 jogos de suspensão. Nós achamos que ele não merecia estes 3 jogos! Estão de marcação com nosso time."),  // 9
    TRADUZIVEL("O jogador deu um soco na cara do zagueiro adversário, 3 jogos até que foi uma pena leve."),  // 10
    TRADUZIVEL("Pegou 3 jogos ao dividir violentamente a bola com o goleiro, que quase quebra a perna."),  // 11
    TRADUZIVEL("Fez uma falta desleal no adversário, o juiz deu uma exagerada na sumula, por isso deram 2 jogos de suspensão."),  // 12
    TRADUZIVEL("O jogador deu uma tesoura no adversário, será que ele pensa que futebol é luta-livre?"),  // 13
    TRADUZIVEL("Depois de um bate boca com o árbitro foi expulso e o tribunal lhe deu 2 jogos de suspensão."),  // 14
    TRADUZIVEL("O tribunal disse que o jogador é muito violento, deram-lhe 2 jogos de suspensão. Nós da diretoria estamos preocupados, talvez eles estejam querendo prejudicar nosso time."),  // 15
    TRADUZIVEL("Um expulsão boba, era pra ser suspenso apenas 1 jogo, mas o jogador foi inventar de xingar a mãe do árbitro..."),  // 16
    TRADUZIVEL("O jogador deu uma cotovelada no goleiro numa disputa de bola, deu sorte que o tribunal só deu 2 jogos de suspensão."),  // 17
    TRADUZIVEL("Você acha que é quem cara? Eu nem tive culpa e você vem multando do meu salário? Poxa assim fica complicado jogar neste time."),  // 18
    TRADUZIVEL("Não gostei de você ter me multado. Se continuar assim o clima neste time vai ficar ruim."),  // 19
    TRADUZIVEL("Não pode ficar me multando. Por acaso quando o time perde a diretoria te multa? Então, a culpa foi do tribunal por ter me dados vários jogos de suspensão."),  // 20
    TRADUZIVEL("A culpa pela suspensão não foi minha. Não merecia esta multa. Vou aceitar só desta vez."),  // 21
    TRADUZIVEL("A imprensa acaba de divulgar mais esta sensacional contratação que acaba de ocorrer nesta semana."),  // 22
    TRADUZIVEL("A imprensa acaba de divulgar mais esta sensacional contratação que acaba de ocorrer nesta semana."),  // 23
    TRADUZIVEL("O jogador foi apresentado hoje ao novo clube, é mais um reforço importante para a disputa do campeonato."),  // 24
    TRADUZIVEL("Foi apenas uma pancada, mas que deixou uma leve lesão na coxa. Cerca de 2 semanas fora."),  // 25
    TRADUZIVEL("Uma leve torção no tornozelo, em 2 semanas o jogador já terá condição."),  // 26
    TRADUZIVEL("Sofreu uma pequena lesão muscular, talvez o esforço sobre o jogador venha sendo excessivo. Em 2 semanas estará bem."),  // 27
    TRADUZIVEL("Entorce no tornozelo. Cerca de 3 semanas fora."),  // 28
    TRADUZIVEL("Lesão muscular. Os jogadores estão sendo muito forçados. 3 semanas fora."),  // 29
    TRADUZIVEL("Lesão muscular. Este jogador acabou forçando muito em uma jogada. Ficará 4 semanas de molho."),  // 30
    TRADUZIVEL("Problema no musculo adutor na coxa. 4 semanas de recuperação."),  // 31
    TRADUZIVEL("O jogador sofreu uma distenção muscular. Ficará alguns dias de recuperação."),  // 32
    TRADUZIVEL("Sofreu uma grave torção no tornozelo. O departamento médico cuidara dele por algumas semanas."),  // 33
    TRADUZIVEL("Em uma dividida o jogador acabou fraturando um dedo do pé, em algumas semana estará recuperado para jogo."),  // 34
    TRADUZIVEL("O jogador sofreu uma pequena entorce no joelho, mas por precaução ficará algumas semanas fora de jogo. "),  // 35
    TRADUZIVEL("O jogador sofreu uma distenção muscular. Procure não sobrecarregar os jogadores, tente poupar os que estão com menos energia."),  // 36
    TRADUZIVEL("Uma torção no joelho colocará este jogador de molho por um bom tempo. 7 semanas é a previsão de volta."),  // 37
    TRADUZIVEL("Lesão muscular. Talvez já seja hora de aposentar este jogador, pois está se contundindo com mais facilidade e gravidade que os mais novos."),  // 38
    TRADUZIVEL("Distenção muscular. Várias semanas fora."),  // 39
    TRADUZIVEL("Grave contusão no músculo da virilha. Este jogador está com muito desgaste muscular."),  // 40
    TRADUZIVEL("Este jogador sofreu um ataque cardíaco. Cuidado talvez seja hora de aposenta-lo."),  // 41
    TRADUZIVEL("O jogador sofreu uma fratura na perna. Ficará um bom tempo sem jogar."),  // 42
    TRADUZIVEL("Grave lesão no joelho. O jogador ficará várias semanas parado."),  // 43
    TRADUZIVEL("Este jogador ficará várias semanas sem jogar pois fraturou o tornozelo esquerdo."),  // 44
    TRADUZIVEL("Lesão no tendão do calcanhar. Previsão é de um longo tempo parado."),  // 45
    TRADUZIVEL("Você está deixando humilharem nosso clube. Nós da torcida não aceitaremos mais goleadas como esta!"),  // 46
    TRADUZIVEL("Agora você deixa golearem nosso time assim? Se continuar vamos pressionar a diretoria pedindo sua demissão."),  // 47
    TRADUZIVEL("Nosso time não pode levar goleadas assim. Se continuar vamos protestar e pedir sua saída do time."),  // 48
    "",  // 49
    "",  // 50
    TRADUZIVEL("O jogador foi mal recebido por parte dos outros jogadores, parece que há um racha no elenco. Talvez o problema seja o excesso de estrelas no time."),  // 51
    TRADUZIVEL("A recente contratação causou uma divisão no elenco. Era de se esperar que isso ocorre-se pelo grande número de estrelas juntos."),  // 52
    TRADUZIVEL("Eu não venho jogando há muito tempo no time, isto está me deixando infeliz. Gostaria de ser negociado ou começar a participar dos jogos do time."),  // 53
    TRADUZIVEL("Eu não venho sendo aproveitado no time, não quero continuar a esquentar o banco. Gostaria de ser escalado nas próximas partidas."),  // 54
    TRADUZIVEL("Estou sem contrato há vários jogos, esta situação me deixa inseguro no clube. Gostaria que meu contrato fosse renovado como uma nova oferta salarial ou que eu fosse negociado."),  // 55
    TRADUZIVEL("Gostaria que meu contrato fosse renovado com um novo salário, pois esta situação indefinida me deixa inseguro para continuar no clube. "),  // 56
    TRADUZIVEL("Uma briga durante os treinamentos entre estes dois jogadores tulmutuou o elenco. Esperamos que daqui pra frente as coisas acalmem."),  // 57
    TRADUZIVEL("Os dois jogadores partiram para a briga depois de uma dividida no treino. A diretoria exige que as coisas se acalmem no clube."),  // 58
    TRADUZIVEL("A fase do time não anda nada bem, e os torcedores resolveram tumultuar o centro de treinamento do time, o resultado é que o jogador acabou brigando fisicamente com membros da torcida organizada."),  // 59
    TRADUZIVEL("Na chega do time ao centro de treinamento o jogador foi hostilizado pela torcida e acabou sendo agredido."),  // 60
    TRADUZIVEL("Os torcedores receberam os jogadores com violência na entrada do CT hoje."),  // 61
    TRADUZIVEL("Estou sendo submetido à um esforço excessivo. Esta situação está me deixando descontente com a sua comissão técnica. Gostaria de ser poupado por 1 ou mais jogos."),  // 62
    TRADUZIVEL("Eu não sou burro de carga! Você está me escalando sem eu ter condições físicas ideais, este excesso de jogos está me deixando descontente. Gostaria de ser poupado por 1 ou mais jogos."),  // 63
    "",  // 64
    "",  // 65
    "",  // 66
    TRADUZIVEL("Fico muito contente com este bom aumento concedido por esta competente diretoria. Mostrarei em campo toda minha gratidão!"),  // 67
    TRADUZIVEL("Fico muito contente com este bom aumento concedido por esta competente diretoria. Mostrarei em campo toda minha gratidão!"),  // 68
    TRADUZIVEL("O jogador que estava à venda foi vendido por "),  // 69
    TRADUZIVEL("Há rumores que você será convidado para dirigir alguma seleção que disputará a copa em breve, nos da diretoria já estamos recebendo algumas informações. Em breve você deverá receber os convites."),  // 70
    TRADUZIVEL("O jogador termina seu contrato em menos de 3 semanas."),  // 71
    TRADUZIVEL("O jogador teve seu contrato encerrado."),  // 72
    // No manual or forum comes with this game: the welcome points at neither.
    TRADUZIVEL("Bem vind@ ao nosso clube. Aqui você receberá informações sobre os seus jogadores, comunicados etc."),  // 73
    TRADUZIVEL("O jogador teve seu contrato de empréstimo encerrado. Mas como você tem o limite de 28 jogadores ele só poderá voltar quando tiver um lugar no elenco."),  // 74
};

// Most subjects begin or end with a space, or start with a colon, so they are fragments joined to
// other text such as a club or player name; those spaces are part of the shown result and must
// stay when a text is edited.
inline constexpr const char* ASSUNTOS[20] = {
    "",
    TRADUZIVEL("Bem vindo ao "),  // 1
    TRADUZIVEL(" expulso"),  // 2
    TRADUZIVEL(":que negócio é esse?"),  // 3
    TRADUZIVEL(" contundido"),  // 4
    TRADUZIVEL("O bicho vai pegar!"),  // 5
    TRADUZIVEL("Não aceitamos goleadas!"),  // 6
    TRADUZIVEL("Desse jeito você vai cair"),  // 7
    TRADUZIVEL(" vai para o "),  // 8
    TRADUZIVEL("Racha no elenco causado por "),  // 9
    TRADUZIVEL("Agradecimento"),  // 10
    TRADUZIVEL("Reclamação"),  // 11
    TRADUZIVEL("Estou sem contrato"),  // 12
    TRADUZIVEL("Briga entre "),  // 13
    TRADUZIVEL("Torcida briga com "),  // 14
    TRADUZIVEL(" vendido ao "),  // 15
    TRADUZIVEL("Convites para seleção"),  // 16
    TRADUZIVEL("Contrato se encerrando: "),  // 17
    TRADUZIVEL("Contrato encerrado: "),  // 18
    TRADUZIVEL(" não pode voltar."),  // 19
};

} // namespace quintaro
