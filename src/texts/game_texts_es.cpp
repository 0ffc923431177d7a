// Spanish texts of the gameplay scene.
//
// Written in the order of GameTexts (texts/game_texts.h, texts/game_text_members.h). Terms follow
// texts/GLOSSARY.md.
#include "texts/game_texts.h"

// Fills one constant GameTexts object with the Spanish strings, so it holds data and no logic. The
// designators must keep the declaration order of GameTexts, and a member left out would compile
// and silently take its default value. Table entries are matched by position, so a dropped comma
// joins two neighbouring literals and shifts every later entry down by one; nullptr entries hold a
// slot that has no text. Numbering differs between tables: peace is 2 in
// DIO_OffersButtons_Names_Ss but 4 in DVE_P_AcceptedRejected_Names_Ss. Strings ending in a colon
// and space, such as "Conquista: ", leave room for a value after them.
const GameTexts kGameTextsES{
    // ---- Texts written by loops, building names by age, wait overlay ----------------------------
    .CH_P_Upgrade_Button = "Mejorar",
    .CH_P_Upgrade_MaxLevel = "Nivel máximo",
    .CH_P_Troops_UpgradeRequired = "Nivel de barraca requerido",
    .SAV_P_Slot_Autosave = "Guardado automático",
    .SAV_P_Slot_Prefix = "Ranura ",
    .Buildings_2021 = {.Type_1 = {"Centro\ncomercial", "Banco"}, .Type_2 = {"Granja", "Fábrica"}, .Type_3 = {"Academia\nMilitar", "Base\nMilitar"}},
    .Buildings_1945 = {.Type_1 = {"Mercado", "Banco"}, .Type_2 = {"Granja", "Fábrica"}, .Type_3 = {"Academia\nMilitar", "Base\nMilitar"}},
    .Buildings_1914 = {.Type_1 = {"Mercado", "Banco"}, .Type_2 = {"Molino", "Granja"}, .Type_3 = {"Campamento\nMilitar", "Academia\nMilitar"}},
    .Buildings_1800 = {.Type_1 = {"Mina\nDe Oro", "Mercado"}, .Type_2 = {"Molino", "Granja"}, .Type_3 = {"Campamento\nMilitar", "Academia\nMilitar"}},
    .WAI_P_Text = "Cargando...",

    // ---- Warnings, questions and message slots ---------------------------------------------------
    // Every warning ends with a line feed. Warning 14 is followed by the save folder and a line feed.
    .WRM_P_WarminTexts_Ss = {
        /*  0 */ "El ejército ya tiene el número máximo de divisiones\n",
        /*  1 */ "Todas las ranuras están ocupadas\n",
        /*  2 */ "Usted debe aumentar el nivel de barraca de esta región para desbloquear esta división\n",
        /*  3 */ "Usted debe aumentar el nivel de esta región para desbloquear esta ranura\n",
        /*  4 */ "Null\n",
        /*  5 */ "Usted debe explorar esta tecnología para aumentar esta mejora\n",
        /*  6 */ "Esta mejora ya ha alcanzado el nivel máximo\n",
        /*  7 */ "Usted no puede transferir todas sus regiones, Usted debe tener al menos 1 región\n",
        /*  8 */ "Usted no puede pedir todas las regiones del país, el país debe tener al menos 1 región\n",
        /*  9 */ "No hay oro\n",
        /* 10 */ "No hay alimento\n",
        /* 11 */ "No hay reclutas\n",
        /* 12 */ "El ejército no tiene puntos de movimiento,\nespera el próximo turno\n",
        /* 13 */ "La ranura está vacía\n",
        /* 14 */ "Guardar archivo no encontrado en:\n",
        /* 15 */ "Anuncio no está listo, o problemas con la conexión a Internet\n",
        /* 16 */ "El anuncio fue saltado\n",
        /* 17 */ "No hay visualizaciones\n",
    },
    .SUR_P_Asks_Texts_Ss = {
        /*  0 CompleteTurn */ "¿Completar el turno?\n"
            "Antes de completar el turno, <color=#E6E6E6>revise</color>:\n\n"
            " - <color=#E6E6E6>Tecnologías</color>, <color=#E6E6E6>economía</color>, <color=#E6E6E6>diplomacia</color>\n"
            " - <color=#E6E6E6>Ejércitos</color>, <color=#E6E6E6>tropas</color>, <color=#E6E6E6>fronteras</color>\n"
            " - <color=#E6E6E6>Edificios</color>, <color=#E6E6E6>mejoras</color>, <color=#E6E6E6>recursos</color>",
        /*  1 CH_P_Upgrade_Region_Lvl */ "¿Aumentar el nivel de la región?\n\nEsto desbloqueará nuevas ranuras para edificios",
        /*  2 CH_P_Upgrade_Barrack_Lvl */ "¿Aumentar el nivel de barraca?\n\n"
            "Esto le permitirá contratar mejores divisiones de tropas",
        /*  3 CH_P_Upgrade_Garrison_Lvl */ "¿Aumentar el nivel de guarnición?\n\n"
            "Esto mejorará las divisiones de la guarnición en la región",
        /*  4 CH_P_Upgrade_Wall_Lvl */ "¿Aumentar el nivel de muralla?\n\nEsto mejorará la defensa de la región.",
        /*  5 CH_P_Upgrade_Port_Lvl */ "¿Aumentar el nivel de puerto?\n\nEsto permitirá a sus ejércitos salir al mar",
        /*  6 CH_P_Building_Destroy */ "¿Destruir el edificio?\n",
        /*  7 CH_P_Army_Hire */ "¿Contratar un ejército?\n\n"
            "Esto cuesta oro y reclutas, y en adelante se gastarán alimento y oro en su mantenimiento",
        /*  8 CH_P_Army_Disband */ "¿Disolver el ejército?\n\nTodos los reclutas serán devueltos",
        /*  9 CH_P_Troop_Disband */ "¿Disolver la división?\n\n"
            "Los reclutas serán devueltos\n\n"
            "(<color=e6e6e6>esta y otras advertencias se pueden desactivar en las configuraciones del juego</color>)",
        /* 10 ReferToRegion */ "Usted no tiene el derecho de paso de tropas con el dueño de esta región",
        /* 11 ReferToArmy */ "Usted no tiene el derecho de paso de tropas con el dueño de este ejército",
        /* 12 ReferToShip */ "Usted no tiene el derecho de paso de tropas con el dueño de este barco",
        /* 13 CH_P_Region_Vassalise, ATK_P_Region_Vassalise */ "¿Crear un país vasallo en esta región?\n"
            "Vasallo - es un país que depende de Usted y es su aliado\n\n"
            "1) Si Usted declara la guerra a alguien o hace la paz con alguien, su vasallo intenta hacer lo mismo.\n"
            "2) Si Usted es más débil que su vasallo, él puede querer la independencia de Usted.",
        /* 14 PAU_P_Menu, GVD_P_Menu */ "¿Ir al menú principal?",
        /* 15 PAU_P_Exit */ "¿Salir del juego?",
        /* 16 SAV_P_SaveTo_AutoSave_Slot */ "Usted intenta sobrescribir la ranura de autoguardado,\n"
            "tenga en cuenta que si la opción \"autoguardado\" está marcada en las configuraciones del juego, la ranura de autoguardado se escribe automáticamente al completar cada turno",
        /* 17 SAV_P_SaveTo_Busy_Slot */ "Esta ranura ya tiene un guardado, ¿desea sobrescribirlo?",
        /* 18 SAV_P_Load */ "¿Cargar la partida?",
        /* 19 SAV_P_Delete */ "¿Borrar el guardado del juego de esta ranura?",
        /* 20 TCK_Cancel_Research */ "¿Cancelar la exploración de la tecnología?",
        /* 21 CTR_P_MinusRecruits */ "¿Disolver a los reclutas?\n\nEl número de reclutas que Usted va a disolver: ",
        /* 22 CTR_P_Destroy_Buildings_Gold */ "¿Destruir los edificios en todas sus regiones?\n\n"
            "Usted va a destruir los edificios que traen <color=#FFB600>oro</color>",
        /* 23 CTR_P_Destroy_Buildings_Food */ "¿Destruir los edificios en todas sus regiones?\n\n"
            "Usted va a destruir los edificios que traen <color=#2EA222>alimento</color>",
        /* 24 CTR_P_Destroy_Buildings_Recruits */ "¿Destruir los edificios en todas sus regiones?\n\n"
            "Usted va a destruir los edificios que traen <color=#A22F22>reclutas</color>",
        /* 25 CTR_P_Destroy_Buildings_All */ "¿Destruir los edificios en todas sus regiones?\n\n"
            "Usted va a destruir todos los edificios",
        /* 26 CTR_P_Build_Buildings_Gold */ "El edificio que trae <color=#FFB600>oro</color> se construirá en las regiones que todavía no tienen ese edificio\n\n"
            "- Si alguna región ya tiene ese edificio, será reemplazado por el edificio que trae más recursos, si está disponible\n\n"
            "- Si Usted tiene enemigos, las regiones cercanas al enemigo no serán mejoradas",
        /* 27 CTR_P_Build_Buildings_Food */ "El edificio que trae <color=#2EA222>alimento</color> se construirá en las regiones que todavía no tienen ese edificio\n\n"
            "- Si alguna región ya tiene ese edificio, será reemplazado por el edificio que trae más recursos, si está disponible\n\n"
            "- Si Usted tiene enemigos, las regiones cercanas al enemigo no serán mejoradas",
        /* 28 CTR_P_Build_Buildings_Recruits */ "El edificio que trae <color=#A22F22>reclutas</color> se construirá en las regiones que todavía no tienen ese edificio\n\n"
            "- Si alguna región ya tiene ese edificio, será reemplazado por el edificio que trae más recursos, si está disponible\n\n"
            "- Si Usted tiene enemigos, las regiones cercanas al enemigo no serán mejoradas",
        /* 29 CTR_P_Upgrade_Level_Of_Region */ "¿Aumentar el <color=#E6E6E6>Nivel de región</color> en todas sus regiones?\n\n"
            "- Si Usted tiene enemigos, las regiones cercanas al enemigo no serán mejoradas,\n"
            "la distancia al enemigo debe ser de 3 turnos o más",
        /* 30 CTR_P_Upgrade_Level_Of_Garrison */ "¿Aumentar el <color=#E6E6E6>Nivel de guarnición</color> en todas sus regiones?\n\n"
            "- Si Usted tiene enemigos, solo se mejorarán las regiones que no tienen ejército y están cerca del enemigo",
        /* 31 CTR_P_Upgrade_Level_Of_Port */ "¿Aumentar el <color=#E6E6E6>Nivel de puerto</color> en todas sus regiones?\n\n"
            "- Si Usted tiene enemigos, primero se mejorarán las regiones que tienen ejército y están cerca del enemigo\n\n"
            "- Usted puede aumentar el nivel de puerto solo si ha explorado la tecnología <color=#E6E6E6>Navegación I</color>",
        /* 32 CTR_P_Upgrade_Level_Of_Wall */ "¿Aumentar el <color=#E6E6E6>Nivel de muralla</color> en todas sus regiones?\n\n"
            "- Si Usted tiene enemigos, solo se mejorarán las regiones cercanas al enemigo que tienen ejército o una guarnición fuerte",
        /* 33 CTR_P_Armies_HireArmies */ "¿Contratar ejércitos en sus regiones?\n\n"
            "- Si Usted tiene enemigos, los ejércitos se contratarán solo en las regiones cercanas al enemigo\n\n"
            "- Para contratar los ejércitos Usted necesita <color=#FFB600>oro</color> y <color=#A22F22>reclutas</color>",
        /* 34 CTR_P_Armies_HireTroops */ "¿Contratar divisiones de tropas para sus ejércitos?\n\n"
            "- Las tropas se pueden contratar solo en sus regiones o en las regiones aliadas\n\n"
            "- Si Usted tiene enemigos, las tropas se contratarán solo para los ejércitos cercanos al ejército enemigo\n\n"
            "- Para contratar las tropas Usted necesita <color=#FFB600>oro</color> y <color=#A22F22>reclutas</color>",
        /* 35 CTR_P_Terminate_Pass */ "¿Rescindir todos los pactos del derecho de paso de tropas?\n\n"
            "- Todos los pactos del derecho de paso de tropas serán rescindidos",
        /* 36 CTR_P_Terminate_Trade */ "¿Rescindir todos los pactos comerciales?\n\n"
            "- Todos los pactos comerciales serán rescindidos con todos los países\n\n"
            "- El número de países con los que Usted comercia: ",
        /* 37 CTR_P_Terminate_Alliance */ "¿Rescindir todos los pactos de la unión?\n\n"
            "- Todos los pactos de la unión serán rescindidos con todos los países\n\n"
            "- El número de países con los que Usted tiene el pacto de la unión: ",
        /* 38 CTR_P_Declare_War */ "¿Declarar la guerra a todos los países?\n\n"
            "- Usted va a declarar la guerra a todos los países, incluidos sus aliados y vasallos",
        /* 39 CTR_P_Offer_Peace */ "¿Ofrecer paz a todos los enemigos?\n\n"
            "- La oferta de paz será enviada a todos sus enemigos\n\n"
            "- El número de países con los que Usted está en guerra: ",
        /* 40 EVL_P_Accept_All */ "¿Aceptar todo?\n\n"
            "Todas las ofertas diplomáticas serán <color=green>aceptadas</color> por Usted",
        /* 41 EVL_P_Reject_All */ "¿Rechazar todo?\n\n"
            "Todas las ofertas diplomáticas serán <color=red>rechazadas</color> por Usted",
        /* 42 EVL_P_Clean_Unimportant */ "¿Limpiar los eventos sin importancia?\n\n"
            "<color=#E6E6E6>Sin importancia</color> - los eventos informativos, o en los que el jugador tiene solo una opción, serán <color=#0CA9DB>eliminados</color>",
        /* 43 EVL_P_Clean_All */ "¿Limpiar todos los eventos?\n\n"
            "Todos los eventos serán <color=#0CA9DB>ignorados</color> por Usted",
        /* 44 CTR_P_Offer_Pact */ "¿Ofrecer el pacto de no agresión a todos los países?\n\n"
            "- La oferta será enviada a todos los países\n\n"
            "- Si un país es su enemigo, ese país no recibirá la oferta",
        /* 45 CTR_P_Offer_Trade */ "¿Ofrecer el pacto comercial a todos los países?\n\n"
            "- La oferta será enviada a todos los países\n\n"
            "- Si un país es su enemigo, ese país no recibirá la oferta",
        /* 46 CTR_P_Offer_Alliance */ "¿Ofrecer el pacto de la unión a todos los países?\n\n"
            "- La oferta será enviada a todos los países\n\n"
            "- Si un país es su enemigo, ese país no recibirá la oferta",
    },
    .SUR_P_MainTitle_S = "¿Está seguro?",
    .SUR_P_VassaliseAs_S = "Vassalizar como: ",
    .ATK_P_VassaliseAs_S = "Vassalizar como: ",
    .YTR_P_Description_S = "El turno de este país:\n",
    .GVD_P_YouWon_S = "Usted ha conquistado suficientes regiones para la victoria",
    .GVD_P_AnotherWon_S = "Este país conquista suficientes regiones antes que todos y gana.\n"
        "Esto es una derrota para Usted, pero Usted puede continuar el juego.",
    .GVD_P_YouLost_S = "Usted ha perdido todas sus regiones y esto es una derrota para Usted, pero Usted puede continuar el juego como el espectador",
    .SAV_P_Title_Save_S = "Guardar el juego",
    .SAV_P_Title_Load_S = "Cargar la partida",
    .CH_P_TechnologyRequired_S = "Tecnología requerida",
    .CH_P_Buildings_UpgradeRequired_S = "Nivel de región requerido",
    .DIO_P_Result_Accepted_S = "Ellos <color=green>aceptaron</color> su oferta",
    .DIO_P_Result_Rejected_S = "Ellos <color=red>rechazaron</color> su oferta",
    .DIO_P_Result_Sent_S = "Su oferta <color=#0CA9DB>ha sido enviada</color>",
    .DIO_P_Result_YouHaveNoRegs_S = "Usted no puede enviar ofertas diplomáticas si Usted no tiene regiones",
    .DIO_P_IJoinWar_Title_S = "El país al que Usted va a declarar la guerra",
    .DIO_P_YouJoinWar_Title_S = "El país al que debe ser atacado",
    .DIO_P_RegionsTransfer_Title_S = "Marque las regiones que desea transferir",
    .DIO_P_RegionsAsk_Title_S = "Marque las regiones que desea pedir",
    .DIO_P_Resources_Title_Send_Gold_S = "Enviar oro",
    .DIO_P_Resources_Title_Send_Food_S = "Enviar provisiones",
    .DIO_P_Resources_Title_Send_Recruits_S = "Enviar reclutas",
    .DIO_P_Resources_Title_Ask_Gold_S = "Pedir oro",
    .DIO_P_Resources_Title_Ask_Food_S = "Pedir provisiones",
    .DIO_P_Resources_Title_Ask_Recruits_S = "Pedir reclutas",
    .OTH_Txt_Find_S = "Encontrar...",
    .OTH_Txt_Autosaving_S = "Autoguardado\n(<color=e6e6e6>se puede desactivar en las configuraciones</color>)",
    .OTH_Txt_I_declare_War_On_S = "Yo declaro guerra a:\n",
    .OTH_Txt_You_declare_War_On_S = "Ustedes declaran guerra a:\n",
    .OTH_Txt_Send_Technology_S = "Transferir tecnología:\n",
    .OTH_Txt_Ask_Technology_S = "Pedir tecnología:\n",
    .OTH_Txt_YouCanSeeTheRegionsOnTheMap_S = "\n\nUsted puede ver las regiones en el mapa",
    .OTH_Txt_DependsOn_S = "Depende de ",
    .OTH_Txt_WasSentAsThreat_S = "(La oferta fue enviada como <color=red>requisito</color>)\n\n\n",
    .OTH_Txt_CountryNoLongerExist_S = "El país que envió esta oferta ya no existe,\nla oferta ya no está disponible",
    .OTH_Txt_NotAvailableInThisAge_S = "No disponible a esta época",
    .OTH_Txt_YouDontHaveRegions_S = "No disponible si Usted no tiene regiones",
    .OTH_Txt_ArcadeModeWillBeTurnedOff_S = "\n\nEl modo arcade se desactivará, pero Usted puede volver a activarlo",

    // ---- Diplomacy message tables ----------------------------------------------------------------
    .DIO_OffersButtons_Names_Ss = {
        /*  0 */ "Mensaje",
        /*  1 war */ "Guerra",
        /*  2 peace */ "Paz",
        /*  3 i_JoinWar */ "Yo declaro guerra...",
        /*  4 you_JoinWar */ "Ustedes declaran guerra...",
        /*  5 vassalage */ "Hacer un vasallo",
        /*  6 vassalageBr */ "Liberar al vasallo",
        /*  7 freedom */ "Pedir libertad",
        /*  8 alliance */ "Unión",
        /*  9 allianceBr */ "Rescindir la unión",
        /* 10 trade */ "Comercio",
        /* 11 tradeBr */ "Rescindir el comercio",
        /* 12 pact */ "Pacto de no agresión",
        /* 13 pactBr */ "Rescindir el pacto de no agresión",
        /* 14 pass */ "Derecho de paso de tropas",
        /* 15 passBr */ "Rescindir el derecho de paso",
        /* 16 regionSend */ "Transferir regiones",
        /* 17 regionAsk */ "Pedir regiones",
        /* 18 technologySend */ "Transferir tecnología",
        /* 19 technologyAsk */ "Pedir tecnología",
        /* 20 goldSend */ "Enviar oro",
        /* 21 goldAsk */ "Pedir oro",
        /* 22 foodSend */ "Enviar provisiones",
        /* 23 foodAsk */ "Pedir provisiones",
        /* 24 recruitsSend */ "Enviar reclutas",
        /* 25 recruitsAsk */ "Pedir reclutas",
    },
    .DVE_P_Offers_And_Asks_Names_solo_Ss = {
        /*  0 */ "Mensaje",
        /*  1 war */ "Ellos Le declararon la guerra",
        /*  2 peace */ "Ellos ofrecen hacer la paz",
        /*  3 i_JoinWar */ "Ellos qieren declarar la guerra contra: ",
        /*  4 you_JoinWar */ "Ellos Le piden que Usted declare la guerra contra: ",
        /*  5 vassalage */ "Ellos Le ofrecen que Usted convierta en su vasallo",
        /*  6 vassalageBr */ "Ellos Le liberaron, y Usted ya no se su vasallo",
        /*  7 freedom */ "Ellos piden independencia",
        /*  8 alliance */ "Ellos Le ofrecen la unión",
        /*  9 allianceBr */ "Ellos rescindieron la unión",
        /* 10 trade */ "Ellos Le ofrecen el comercio",
        /* 11 tradeBr */ "Ellos rescindieron el comercio",
        /* 12 pact */ "Ellos Le ofrecen el pacto de no agresión",
        /* 13 pactBr */ "Ellos rescindieron el pacto de no agresión",
        /* 14 pass */ "Ellos Le ofrecen el pacto del derecho de paso de las tropas",
        /* 15 passBr */ "Ellos rescindieron el pacto del derecho de paso de las tropas, y Usted ya no puede mover tus ejércitos en los territorios de este país",
        /* 16 regionSend */ "Ellos Le transfieren regiones: ",
        /* 17 regionAsk */ "Ellos piden transferir regiones: ",
        /* 18 technologySend */ "Ellos Le transfieren la tecnología: ",
        /* 19 technologyAsk */ "Ellos piden transferir la tecnología: ",
        /* 20 goldSend */ "Ellos Le envían oro: ",
        /* 21 goldAsk */ "Ellos piden enviar oro: ",
        /* 22 foodSend */ "Ellos Le envían provisión: ",
        /* 23 foodAsk */ "Ellos piden enviar provisión: ",
        /* 24 recruitsSend */ "Ellos Le envían reclutas: ",
        /* 25 recruitsAsk */ "Ellos piden enviar reclutas: ",
        /* 26 attitudePlus */ "Las relaciones han mejorado",
        /* 27 attitudeMinus */ "Las relaciones han deteriorado",
    },
    .DVE_P_Offers_And_Asks_Names_Ss = {
        /*  0 */ nullptr,
        /*  1 */ nullptr,
        /*  2 i_JoinWar */ "Guerra contra: ",
        /*  3 you_JoinWar */ "Guerra contra: ",
        /*  4 peace */ "Paz",
        /*  5 vassalage */ "Convertirse en vasallo",
        /*  6 alliance */ "Unión",
        /*  7 trade */ "Comercio",
        /*  8 pact */ "Pacto de no agresión",
        /*  9 pass */ "Derecho de paso",
        /* 10 regionSend */ "Transferir regiones: ",
        /* 11 regionAsk */ "Transferir regiones: ",
        /* 12 technologySend */ "Tecnología: ",
        /* 13 technologyAsk */ "Tecnología: ",
        /* 14 goldSend */ "Oro: ",
        /* 15 goldAsk */ "Oro: ",
        /* 16 foodSend */ "Provisión: ",
        /* 17 foodAsk */ "Provisión: ",
        /* 18 recruitsSend */ "Reclutas: ",
        /* 19 recruitsAsk */ "Reclutas: ",
        /* 20 vassalageBr, freedom */ "Independencia",
    },
    .DVE_P_AcceptedRejected_Names_Ss = {
        /*  0 */ nullptr,
        /*  1 */ nullptr,
        /*  2 i_JoinWar */ "Usted ofreció que Usted declara en guerra contra: ",
        /*  3 you_JoinWar */ "Usted ofreció que ellos declaran en guerra contra: ",
        /*  4 peace */ "Usted ofreció la paz",
        /*  5 vassalage */ "Usted ofreció que Usted vassaliza ellos",
        /*  6 alliance */ "Usted ofreció la unión",
        /*  7 trade */ "Usted ofreció la comercio",
        /*  8 pact */ "Usted ofreció el pacto de no agresión",
        /*  9 pass */ "Usted ofreció el derecho de paso de las tropas",
        /* 10 regionSend */ "Usted transfirió las regiones: ",
        /* 11 regionAsk */ "Usted ofreció que ellos ransfieren las regiones: ",
        /* 12 technologySend */ "Usted transfirió la tecnología: ",
        /* 13 technologyAsk */ "Usted ofreció que ellos ransfieren la tecnología: ",
        /* 14 goldSend */ "Usted envió oro: ",
        /* 15 goldAsk */ "Usted ofreció que ellos envían oro: ",
        /* 16 foodSend */ "Usted envió alimento: ",
        /* 17 foodAsk */ "Usted ofreció que ellos envían alimento: ",
        /* 18 recruitsSend */ "Usted envió los reclutas: ",
        /* 19 recruitsAsk */ "Usted ofreció que ellos envían los reclutas: ",
        /* 20 vassalageBr */ "Usted envió independencia",
        /* 21 freedom */ "Usted pidió independencia",
    },
    .DVE_P_Terminated_Names_Ss = {
        /*  0 */ nullptr,
        /*  1 war */ "La guerra fue declarada",
        /*  2 */ nullptr,
        /*  3 */ nullptr,
        /*  4 */ nullptr,
        /*  5 */ nullptr,
        /*  6 allianceBr */ "El pacto de la unión" " fue rescindido",
        /*  7 tradeBr */ "El pacto del comercio" " fue rescindido",
        /*  8 pactBr */ "El pacto de no agresión" " fue rescindido",
        /*  9 passBr */ "El derecho de paso de las tropas" " fue rescindido",
    },
    .DVE_P_Offers_And_Asks_And_Terminated_Reasons_Ss = {
        /*  0 */ "",
        /*  1 */ "\nUstedes tienen las buenas relaciones",
        /*  2 */ "\nUstedes tienen las malas relaciones",
        /*  3 */ "\nUstedes son aliados",
        /*  4 */ "\nUsted es el aliado de aliado del país",
        /*  5 */ "\nUsted es el aliado de aliados del país",
        /*  6 */ "\nUsted es el aliado de enemigo del país",
        /*  7 */ "\nUsted es el aliado de enemigos del país",
        /*  8 */ "\nnUsted comercia con ellos",
        /*  9 */ "\nUsted comercia con aliado del país",
        /* 10 */ "\nUsted comercia con los aliados del país",
        /* 11 */ "\nUsted comercia con enemigo del país",
        /* 12 */ "\nUsted comercia con los enemigos del país",
        /* 13 */ "\nUsted declaró una guerra contra vasallo del país",
        /* 14 */ "\nUsted declaró una guerra contra aliado del país",
        /* 15 */ "\nUsted declaró una guerra contra enemigo del país",
        /* 16 */ "\nUsted lidera una guerra contra ellos",
        /* 17 */ "\nUsted lidera una guerra contra vasallo del país",
        /* 18 */ "\nUsted lidera una guerra contra los vasallos del país",
        /* 19 */ "\nUsted lidera una guerra contra aliado del país",
        /* 20 */ "\nUsted lidera una guerra contra los aliados del país",
        /* 21 */ "\nUstedes tienen un enemigo común",
        /* 22 */ "\nUstedes tienen enemigos comunes",
        /* 23 */ "\nUsted dejó de hacer la guerra contra vasallo del país",
        /* 24 */ "\nUsted dejó de hacer la guerra contra aliado del país",
        /* 25 */ "\nUsted dejó de hacer la guerra contra enemigo del país",
        /* 26 */ "\nUsted hace la frontera común con ellos",
        /* 27 */ "\nUsted hace la frontera enemigo del país",
        /* 28 */ "\nUsted devolvió los regiones del país",
        /* 29 */ "\nUsted tiene los regiones del país",
        /* 30 */ "\nUsted tiene el capital del país",
        /* 31 */ "\nEllos no tienen tanto oro",
        /* 32 */ "\nEllos no tienen tanto provisión",
        /* 33 */ "\nEllos no tienen tantos reclutas",
    },
    .DVE_P_Events_Messages_Ss = {
        /*  0 notEnoughGoldForMaintenanceOfArmy */ "Usted no tiene suficiente <color=#FFB600>oro</color> para mantener sus ejércitos.\n\n"
            "Sus tropas de los ejércitos se disuelven de nuevo en reclutas\n\n"
            "Construya edificios que traigan <color=#ffb600>oro</color>, o disuelve reclutas o tropas innecesarias para reducir los costos de el mantenimiento",
        /*  1 notEnoughFoodForMaintenanceOfArmy */ "Usted no tiene suficiente <color=#2EA222>alimanto</color> para mantener sus ejércitos.\n\n"
            "Sus tropas de los ejércitos se disuelven de nuevo en reclutas\n\n"
            "Construya edificios que traigan <color=#2EA222>alimanto</color>, o disuelva reclutas o tropas innecesarias para reducir los costos de el mantenimiento",
        /*  2 notEnoughGoldForMaintenanceOfRecruits */ "Usted no tiene suficiente <color=#FFB600>oro</color> para mantener sus reclutas.\n\n"
            "Sus reclutas se disuelven\n\n"
            "Construya edificios que traigan <color=#ffb600>oro</color>, o disuelve reclutas o tropas innecesarias para reducir los costos de el mantenimiento",
        /*  3 notEnoughFoodForMaintenanceOfRecruits */ "Usted no tiene suficiente <color=#2EA222>alimanto</color> para mantener sus reclutas.\n\n"
            "Sus reclutas se disuelven\n\n"
            "Construya edificios que traigan <color=#2EA222>alimanto</color>, o disuelva reclutas o tropas innecesarias para reducir los costos de el mantenimiento",
        /*  4 yourOwnerLostRegions */ "Este país del que Usted dependía ha perdido todas sus regiones, y ahora Usted no depende de él",
        /*  5 youHaveBeenVassalized */ "Este país Le vasalliza y ahora Usted depende de él",
        /*  6 yourOwnerHasBeenVassalized */ "Este país vasaliza el país del que Usted dependía anteriormente,\n"
            "y ahora Usted depende de él",
    },
    .NWS_P_Issues_Ss = {
        /*  0 war declared */ "Declara guerra a: ",
        /*  1 peace made */ "Hace paz con: ",
        /*  2 alliance made */ "Entra en unión con : ",
        /*  3 region conquered */ "Conquista: ",
    },
    .DVE_P_TheyOffer_Title_S = "Ellos ofrecen:",
    .DVE_P_TheyAsk_Title_S = "Ellos piden:",
    .DVE_P_TheyThreaten_Title_S = "Ellos <color=red>requieren</color>:",
    .DVE_DVE_P_Offers_And_Asks_And_Terminated_Reasons_Reason_HS_S = "\n\n<color=#E6E6E6>Razón</color>:",
    .DVE_P_MAP_Regions_you_get_S = "Usted obtiene regiones: ",
    .DVE_P_MAP_Regions_you_own_S = "Usted tiene regiones: ",
    .DVE_P_MAP_Regions_they_get_S = "Ellos obtienen regiones: ",
    .DVE_P_MAP_Regions_they_own_S = "Ellos tienen regiones: ",

    // ==== Information dialog and game notes =====================================================
    // Fields in this order: INF_P_Titles_Ss, INF_P_Texts_Ss, INF_P_Accept_BT, TNT_P_MainTitle_T,
    // TNT_P_MainButton_BT, TNT_P_Titles_Ts, TNT_P_Descriptions_Ts.
    .INF_P_Titles_Ss = {
        /*  0 Ads_Note */ "Anuncio en el juego",
        /*  1 ARC_P */ "Panel del modo arcade",
        /*  2 DVE_P */ "Panel de las ofertas diplomáticas y los eventos",
        /*  3 CH_P_Upgrades */ "Mejoras de la región",
        /*  4 CH_P_Buildings */ "Ranuras de los edificios",
        /*  5 CH_P_BuildBuildings */ "Construir un edificio",
        /*  6 CH_P_Garrison */ "Guarnición de la región",
        /*  7 CH_P_Army */ "Ejército",
        /*  8 CH_P_HireArmy */ "Contratación de las divisiones de las tropas",
        /*  9 CRN_CTR_P */ "Panel del país",
        /* 10 CRN_DIL_P */ "Panel de la diplomacia",
        /* 11 CRN_DIO_P */ "Panel de los negociaciones",
        /* 12 CRN_CTR_P_Funds */ "Panel de las acciones",
    },
    .INF_P_Texts_Ss = {
        /*  0 Ads_Note */ "<color=red>Atención</color>\n\n"
            "El juego tiene <color=#0CA9DB>anuncios voluntarios</color>\n\n"
            "- El servicio de <color=#0CA9DB>anuncios</color> que proporciona la publicidad puede recibir sus datos \"cookie\" para mostrarle publicidad adecuada\n\n"
            "- El desarrollador <color=red>no recibe</color> ninguno de sus datos\n\n"
            "- Usted ve los anuncios <color=red>solo</color> si quiere,\nsi <color=red>no quiere</color> verlos, no los ve\n\n"
            "- Si ha visto 1 anuncio, obtiene 1 o 2 <color=#0CA9DB>visualizaciones</color>\n\n"
            "- Las <color=#0CA9DB>visualizaciones</color> se pueden intercambiar por diferentes cosas, por ejemplo por <color=#FFB600>oro</color> o <color=#A22F22>reclutas</color>",
        /*  1 ARC_P */ "Este es el panel donde Usted puede activar o desactivar varias funciones del modo arcade\n\n"
            "También puede establecer la época del juego, que afecta a la economía y al comportamiento de los países de la IA\n\n"
            "Todos los cambios también se guardan cuando Usted guarda el juego\n\n"
            "Al empezar la partida, todas las casillas de las funciones del modo arcade están desactivadas por defecto,\npero puede volver a activarlas",
        /*  2 DVE_P */ "Este es el panel donde Usted toma decisiones sobre las ofertas diplomáticas.\nAquí también puede haber eventos importantes para Usted.\n\n"
            "El botón <color=#0CA9DB>Aceptar</color> no siempre puede estar disponible por varias razones,\n"
            "principalmente, son ofertas diplomáticas que han perdido su sentido o se han resuelto de otra manera antes de que Usted las aceptara o rechazara.\n\n"
            "Por ejemplo, algunas de ellas:\n\n"
            "- El país le ofrece regiones, pero ya no las posee\n\n"
            "- El país le pide recursos, pero Usted no tiene suficientes\n\n"
            "- El país le ofrece una tecnología, pero Usted ya tiene esta tecnología\n\n"
            "- El país le pide una tecnología, pero ya la ha explorado mientras esperaba su respuesta\n\n"
            "- El país le ofrece firmar el pacto de la unión, pero Usted ya ha logrado firmar el pacto de la unión con él de otra manera\n\n"
            "- El país le invita a declarar la guerra a alguien, pero Usted ya ha declarado esa guerra\n\n"
            "- El país le invita a declarar la guerra a alguien, pero ese alguien ya ha perdido todas sus regiones",
        /*  3 CH_P_Upgrades */ "Este es el panel de las mejoras de la región.\n\n"
            "Aquí Usted puede ampliar las posibilidades de la región aumentando los niveles de sus mejoras,\n"
            "según la época del juego elegida, hay 4 o 5 mejoras disponibles:\n\n"
            "<color=#BFBFBF>Nivel de región</color> - desbloquea nuevas ranuras para edificios\n\n"
            "<color=#A22F22>Nivel de barraca</color> - permite contratar mejores divisiones de tropas\n\n"
            "<color=#BFBFBF>Nivel de guarnición</color> - mejora la guarnición de la región, la guarnición defiende la región si no hay ningún ejército en ella\n\n"
            "<color=#BFBFBF>Nivel de muralla</color> - proporciona una defensa eficaz y la región es difícil de conquistar sin artillería\n\n"
            "<color=#A22F22>Nivel de puerto</color> - da a los ejércitos la posibilidad de salir al mar",
        /*  4 CH_P_Buildings */ "Este es el panel de los edificios de la región.\n\n"
            "- Aquí Usted puede ver los edificios ya construidos\n\n"
            "- Puede construir nuevos edificios que le traerán recursos.\nPara construir un nuevo edificio, haga clic en el icono del martillo en una ranura libre\n\n"
            "- Puede destruir los edificios, haga clic en el propio edificio que desea destruir",
        /*  5 CH_P_BuildBuildings */ "Aquí Usted elige el edificio que desea construir.\n\n"
            "Hay 3 <color=#E6E6E6>tipos</color> de edificios, para cambiar al <color=#E6E6E6>tipo</color> de edificios que necesita, haga clic en los botones verticales de la esquina izquierda del panel\n\n"
            "Cada <color=#E6E6E6>tipo</color> de edificio trae uno de los recursos:\n\n"
            "<color=#FFB600>Oro</color> - se gasta en mejoras, contratación y mantenimiento de los ejércitos y las tropas\n\n"
            "<color=#2EA222>Alimento</color> - se gasta en el mantenimiento de los ejércitos y las tropas\n\n"
            "<color=#A22F22>Reclutas</color> - se gastan en contratar nuevas tropas para el ejército, se devuelven si Usted disuelve el ejército o una de sus divisiones\n\n"
            "Cada <color=#E6E6E6>tipo</color> de edificios tiene 2 edificios (clases):\n\n"
            "Edificio de 1 clase - trae <color=#FFB600>oro</color> o <color=#2EA222>alimento</color> suficiente para el mantenimiento de 1 división de tropas y 100 reclutas\n\n"
            "Edificio de 2 clase - trae <color=#FFB600>oro</color> o <color=#2EA222>alimento</color> suficiente para el mantenimiento de 1.5 divisiones de tropas y 150 reclutas",
        /*  6 CH_P_Garrison */ "Esta es la guarnición de la región, defiende la región si no hay ningún ejército en ella,\n"
            "el tamaño de la guarnición depende del <color=#BFBFBF>nivel de guarnición</color> de la región.\n\n"
            "Si la guarnición ha sido atacada, se restablece después de cada turno",
        /*  7 CH_P_Army */ "Este es el panel del ejército, aquí Usted puede ver qué divisiones de tropas tiene el ejército y puede contratar nuevas.\n\n"
            "- 1 región solo puede tener 1 ejército\n\n"
            "- 1 ejército solo puede tener 10 divisiones de tropas\npara contratar nuevas tropas, haga clic en el icono <color=#0CA9DB>Más</color> en una ranura vacía del ejército\n\n"
            "- El ejército puede moverse 1 vez por turno,\npara mover el ejército haga clic en el botón de movimiento en la esquina inferior derecha.\n\n"
            "- Si Usted disuelve una de las divisiones del ejército, o todo el ejército, todos los reclutas se devolverán",
        /*  8 CH_P_HireArmy */ "Este es el panel donde Usted puede contratar nuevas divisiones de tropas para su ejército.\n\n"
            "- Hay diferentes tipos de divisiones de tropas, para cambiar al tipo que necesita, haga clic en los botones verticales de la esquina izquierda del panel\n\n"
            "- No todas las divisiones de tropas se pueden contratar,\naumente el <color=#A22F22>nivel de barraca</color> de la región para desbloquear todas las divisiones de tropas",
        /*  9 CRN_CTR_P */ "Este es el panel del país donde Usted puede ver la economía del país y realizar diferentes acciones.\n\n"
            "- En el panel izquierdo puede ver la información sobre su país y su estado diplomático\n\n"
            "- En el panel central puede ver la economía del país\n\n"
            "Los recursos que se gastan en el mantenimiento por un turno:\n"
            "<color=#E6E6E6>1 división en el ejército</color> - <color=#FFB600>32 de oro</color> y <color=#2EA222>8 de alimento</color>\n"
            "<color=#E6E6E6>100 reclutas</color> - <color=#FFB600>16 de oro</color> y <color=#2EA222>4 de alimento</color>\n\n"
            "- En el panel derecho hay diferentes acciones que Usted puede realizar",
        /* 10 CRN_DIL_P */ "Este es el panel de la diplomacia.\n\n"
            "- Aquí Usted puede elegir un país y ver su estado diplomático con otros países,\npara elegir un país haga clic en la lista o en el mapa\n\n"
            "- Cuando elige un país, el botón <color=#0CA9DB>Negociaciones</color> pasa a estar disponible,\nhaga clic en él si desea iniciar negociaciones con el país elegido\n\n"
            "- También puede ordenar la lista de países o usar la búsqueda,\npara ordenar la lista de los países, haga clic en los botones situados a la izquierda de la búsqueda,\n"
            "cada uno de los botones tiene 3 modos de ordenación",
        /* 11 CRN_DIO_P */ "Este es el panel de negociaciones donde Usted puede enviar ofertas diplomáticas al país elegido.\n\n"
            "- Aquí puede añadir hasta 7 ofertas diplomáticas y enviarlas como 1 mensaje\n\n"
            "- Las ofertas se pueden enviar o requerir, haga clic en los botones <color=#0CA9DB>Enviar</color> o <color=#0CA9DB>Requerir</color>\n\n"
            "- Las ofertas se dividen en <color=#2EA222>Positivas</color> y <color=#A22F22>Negativas</color>:\n\n"
            "<color=#2EA222>Positivas</color>: unión, comercio, pactos, envío de recursos, transferencia de regiones o tecnologías\n\n"
            "<color=#A22F22>Negativas</color>: guerra, rescisión de pactos\n\n"
            "Las ofertas <color=#2EA222>Positivas</color> y <color=#A22F22>Negativas</color> no se pueden mezclar ni enviar al mismo tiempo\n\n"
            "- Si Usted vasalliza un país, todos sus vasallos pasarán a ser suyos\n\n"
            "- Si Usted depende de alguien, algunas ofertas diplomáticas pueden estar limitadas",
        /* 12 CRN_CTR_P_Funds */ "Este es el panel donde Usted puede asignar fondos\ny gastarlos en algunas acciones\n\n"
            "- Puede asignar <color=#FFB600>oro</color> y <color=#A22F22>reclutas</color> a diferentes acciones\n\n"
            "- Las acciones se realizan al instante, y solo se gastan en ellas los recursos asignados\n\n"
            "- Ante todo, las acciones se realizan en las regiones más rentables,\n"
            "por ejemplo, si Usted asignó fondos para mejorar la guarnición, primero se mejorarán las regiones que están cerca de las fronteras y sin ejércitos",
    },
    .INF_P_Accept_BT = "Aceptar",
    .TNT_P_MainTitle_T = "Nota al juego",
    .TNT_P_MainButton_BT = "Aceptar",
    .TNT_P_Titles_Ts = {"Objetivo del juego", "Recursos", "Mapa", "Regiones", "Ejércitos", "Tropas", "Tecnologías", "Diplomacia",
                        "Eventos", "Modo arcade", "Vista del mapa", "Información"},
    .TNT_P_Descriptions_Ts = {
        /*  0 */ "Para ganar, Usted necesita conquistar la mitad del mapa dirigiendo sus ejércitos y usando la diplomacia",
        /*  1 */ "En el juego hay 3 tipos de recursos:\n\n"
            "<color=#FFB600>Oro</color> - se gasta en mejoras, contratación y mantenimiento de los ejércitos y las tropas\n\n"
            "<color=#2EA222>Alimento</color> - se gasta en el mantenimiento de los ejércitos y las tropas\n\n"
            "<color=#A22F22>Reclutas</color> - se gastan en contratar nuevas tropas para el ejército, se devuelven si Usted disuelve el ejército o una de sus divisiones",
        /*  2 */ "En el mapa Usted puede interactuar con las <color=#BFBFBF>regiones</color> y con los <color=#FFB600>ejércitos</color> y los <color=#FFB600>barcos</color>\n\n"
            "Para interactuar con ellos, haga clic sobre ellos en el mapa",
        /*  3 */ "Cada región tiene <color=#e6e6e6>3 elementos</color>:\n\n"
            "<color=#2EA222>Mejoras</color> - amplían las posibilidades de la región\n\n"
            "<color=#FFB600>Ranuras para edificios</color> - en ellas puede construir edificios que traen recursos\n\n"
            "<color=#BFBFBF>Guarnición</color> - defiende la región si no hay ningún ejército en ella",
        /*  4 */ "Cada ejército se compone de divisiones, Usted puede tener hasta 10 divisiones en 1 ejército, en la contratación de las divisiones se gastan <color=#A22F22>reclutas</color> y <color=#FFB600>oro</color>.\n"
            "Si disuelve el ejército o una de sus divisiones, los <color=#A22F22>reclutas</color> se devuelven\n\n"
            "Después de las batallas exitosas, las divisiones del ejército suben de <color=#FFB600>rango</color> y se vuelven más eficaces",
        /*  5 */ "Usted puede contratar <color=#e6e6e6>3 tipos de tropas</color> para su ejército:\n\n"
            "<color=#e6e6e6>Infantería</color> - es la base del ejército\n\n"
            "<color=#e6e6e6>Artillería</color> - inflige daño a la infantería y a los tanques, para tener el daño máximo, debe tener 1 infantería por cada artillería\n\n"
            "<color=#e6e6e6>Tanque</color> - inflige daño a todos, para tener el daño máximo, debe tener 1 infantería por cada tanque",
        /*  6 */ "No olvide explorar las tecnologías, aumentarán la eficacia de sus <color=#FFB600>ejércitos</color> y los beneficios de sus <color=#BFBFBF>regiones</color>.\n\n"
            "Las tecnologías se pueden explorar por su cuenta o Usted puede obtenerlas/comprarlas con ayuda de la diplomacia",
        /*  7 */ "La diplomacia le da la posibilidad de firmar pactos de la unión, comerciar, firmar pactos de no agresión\n\n"
            "declarar guerras o intercambiar recursos, regiones y tecnologías",
        /*  8 */ "Durante el juego pueden aparecer varios eventos u ofertas diplomáticas de otros países, se mostrarán en la parte superior de la pantalla\n\n"
            "- Para abrir los eventos e interactuar con ellos, haga clic en ellos\n\n"
            "- Si Usted completa el turno, los eventos no abiertos desaparecerán",
        /*  9 */ "El <color=#00FFFF>modo arcade</color> le da la posibilidad de jugar sin límites de recursos, cambiar entre todos los países,\n"
            "interactuar con todas las <color=#BFBFBF>regiones</color> y mover todos los <color=#FFB600>ejércitos</color> y <color=#FFB600>barcos</color> sin límites",
        /* 10 */ "En el menú de pausa Usted puede personalizar el aspecto del mapa, las regiones y la interfaz.\n\n"
            "Así puede elegir el tipo de mapa que mejor le convenga\n\n"
            "Cada mapa tiene sus propias configuraciones, las configuraciones se guardan por separado para cada mapa",
        /* 11 */ "Casi cada panel y sus ventanas en el juego tienen el botón <color=#0CA9DB>info</color> situado en la esquina superior derecha.\n\n"
            "Haga clic en él para abrir la ayuda sobre el panel, también puede usar este botón si algún botón del panel no está disponible y no sabe por qué",
    },

    // ==== Technology and advert bonus texts =====================================================
    // Fields in this order: TCK_P_TButt_Army_Main_Txt, TCK_P_TButt_Region_Main_Txt,
    // TCK_P_TButts_Army_1_Line_Txts .. TCK_P_TButts_Region_4_Line_Txts, TCK_P_Tree_Description_Army_Main_S,
    // TCK_P_Tree_Description_Region_Main_S, TCK_P_Tree_Description_Army_1_Line_Ss ..
    // TCK_P_Tree_Description_Region_4_Line_Ss, ADS_P_Bonuses_Names_Ss, ADS_P_Bonuses_Descriptions_Ss,
    // ADS_P_Bonuses_CantBeGot_Ss, ADS_P_Bonuses_Price_S, ADS_P_Bonuses_1_Viewing_S ..
    // ADS_P_Bonuses_5plus_Viewings_S.
    .TCK_P_TButt_Army_Main_Txt = "Ejército",
    .TCK_P_TButt_Region_Main_Txt = "Región",
    .TCK_P_TButts_Army_1_Line_Txts = {"Moral I", "Moral II", "Moral III"},
    .TCK_P_TButts_Army_2_Line_Txts = {"Táctica I", "Táctica II", "Táctica III"},
    .TCK_P_TButts_Army_3_Line_Txts = {"Retirada I", "Retirada II", "Retirada III"},
    .TCK_P_TButts_Region_1_Line_Txts = {"Impuestos I", "Impuestos II"},
    .TCK_P_TButts_Region_2_Line_Txts = {"Producción I", "Producción II", "Producción III"},
    .TCK_P_TButts_Region_3_Line_Txts = {"Reclutas I", "Reclutas II", "Reclutas III"},
    .TCK_P_TButts_Region_4_Line_Txts = {"Navegación I"},
    .TCK_P_Tree_Description_Army_Main_S = "Permite contratar ejércitos",
    .TCK_P_Tree_Description_Region_Main_S = "Permite mejorar las regiones",
    .TCK_P_Tree_Description_Army_1_Line_Ss = {
        "Aumenta la moral de las tropas en un 15%\n\nCuanto más alta es la moral, más probabilidades hay de que el ejército luche hasta su último soldado",
        "Aumenta la moral de las tropas en un 30%\n\nCuanto más alta es la moral, más probabilidades hay de que el ejército luche hasta su último soldado",
        "Aumenta la moral de las tropas en un 50%\n\nCuanto más alta es la moral, más probabilidades hay de que el ejército luche hasta su último soldado",
    },
    .TCK_P_Tree_Description_Army_2_Line_Ss = {
        "Aumenta la táctica en un 15%\n\nLa táctica reduce las pérdidas de tropas, algo especialmente importante en las batallas desiguales",
        "Aumenta la táctica en un 30%\n\nLa táctica reduce las pérdidas de tropas, algo especialmente importante en las batallas desiguales",
        "Aumenta la táctica en un 50%\n\nLa táctica reduce las pérdidas de tropas, algo especialmente importante en las batallas desiguales",
    },
    .TCK_P_Tree_Description_Army_3_Line_Ss = {
        "Aumenta la retirada en un 30%\n\nSi su ejército ha sido atacado, no será derrotado por completo y se retirará a una región aliada",
        "Aumenta la retirada en un 60%\n\nSi su ejército ha sido atacado, no será derrotado por completo y se retirará a una región aliada",
        "Aumenta la retirada en un 90%\n\nSi su ejército ha sido atacado, no será derrotado por completo y se retirará a una región aliada",
    },
    .TCK_P_Tree_Description_Region_1_Line_Ss = {
        "Cada una de sus regiones traerá <color=#FFB600>oro</color> sin depender de los edificios que tenga\n\n"
            "La cantidad de <color=#FFB600>oro</color> traída es suficiente para el mantenimiento de <color=#E6E6E6>una</color> división de tropas por región",
        "Cada una de sus regiones traerá <color=#FFB600>oro</color> sin depender de los edificios que tenga\n\n"
            "La cantidad de <color=#FFB600>oro</color> traída es suficiente para el mantenimiento de <color=#E6E6E6>dos</color> divisiones de tropas por región",
    },
    .TCK_P_Tree_Description_Region_2_Line_Ss = {
        "Cada una de sus regiones traerá <color=#2EA222>alimento</color> sin depender de los edificios que tenga\n\n"
            "La cantidad de <color=#2EA222>alimento</color> traída es suficiente para el mantenimiento de <color=#E6E6E6>una</color> división de tropas por región",
        "Cada una de sus regiones traerá <color=#2EA222>alimento</color> sin depender de los edificios que tenga\n\n"
            "La cantidad de <color=#2EA222>alimento</color> traída es suficiente para el mantenimiento de <color=#E6E6E6>dos</color> divisiones de tropas por región",
        "Cada una de sus regiones traerá <color=#2EA222>alimento</color> sin depender de los edificios que tenga",
    },
    .TCK_P_Tree_Description_Region_3_Line_Ss = {
        "Cada una de sus regiones traerá <color=#A22F22>reclutas</color> sin depender de los edificios que tenga",
        "Cada una de sus regiones traerá <color=#A22F22>reclutas</color> sin depender de los edificios que tenga",
        "Cada una de sus regiones traerá <color=#A22F22>reclutas</color> sin depender de los edificios que tenga",
    },
    .TCK_P_Tree_Description_Region_4_Line_Ss = {
        "Permite construir puertos en sus regiones\n\nLos puertos permiten a los ejércitos salir al mar",
    },
    .ADS_P_Bonuses_Names_Ss = {
        /*  0 */ nullptr,
        /*  1 */ nullptr,
        /*  2 */ "Tecnología",
        /*  3 */ "Nivel de región",
        /*  4 */ "Puertos",
        /*  5 */ "Murallas",
        /*  6 */ "Oro",
        /*  7 */ "Oro",
        /*  8 */ "Alimento",
        /*  9 */ "Alimento",
        /* 10 */ "Reclutas",
        /* 11 */ "Reclutas",
    },
    .ADS_P_Bonuses_Descriptions_Ss = {
        /*  0 */ nullptr,
        /*  1 */ nullptr,
        /*  2 */ "\n\nCompletar el estudio de la tecnología",
        /*  3 */ "\n\nAumentar los niveles de todas sus regiones al máximo\n\nEl número de las regiones en las que se aumentará el nivel: ",
        /*  4 */ "\n\nConstruir puertos en todas sus regiones\n\nEl número de las regiones en las que se construirán los puertos: ",
        /*  5 */ "\n\nAumentar el nivel de la muralla en todas sus regiones al máximo\n\nEl número de las regiones en las que se aumentará el nivel de la muralla: ",
        /*  6 */ "\n\nObtener: ",
        /*  7 */ "\n\nObtener: ",
        /*  8 */ "\n\nObtener: ",
        /*  9 */ "\n\nObtener: ",
        /* 10 */ "\n\nObtener: ",
        /* 11 */ "\n\nObtener: ",
    },
    .ADS_P_Bonuses_CantBeGot_Ss = {
        /*  0 */ nullptr,
        /*  1 */ nullptr,
        /*  2 */ "\n\n(<color=#2EA222>Usted no explora ninguna tecnología</color>)",
        /*  3 */ "\n\n(<color=#2EA222>Usted no tiene regiones que Usted pueda mejorar</color>)",
        /*  4 */ "\n\n(<color=#2EA222>Usted no tiene regiones sin puertos</color>)",
        /*  5 */ "\n\n(<color=#2EA222>Usted no tiene regiones sin murallas</color>)",
        /*  6 */ "\n\n(<color=#2EA222>Usted ya tiene la cantidad máxima de oro</color>)",
        /*  7 */ "\n\n(<color=#2EA222>Usted ya tiene la cantidad máxima de oro</color>)",
        /*  8 */ "\n\n(<color=#2EA222>Usted ya tiene la cantidad máxima de alimento</color>)",
        /*  9 */ "\n\n(<color=#2EA222>Usted ya tiene la cantidad máxima de alimento</color>)",
        /* 10 */ "\n\n(<color=#2EA222>Usted ya tiene la cantidad máxima de reclutas</color>)",
        /* 11 */ "\n\n(<color=#2EA222>Usted ya tiene la cantidad máxima de reclutas</color>)",
    },
    .ADS_P_Bonuses_Price_S = "Precio: ",
    .ADS_P_Bonuses_1_Viewing_S = " <color=#0CA9DB>visualización</color>",
    .ADS_P_Bonuses_2_Viewings_S = " <color=#0CA9DB>visualizaciones</color>",
    .ADS_P_Bonuses_3_Viewings_S = " <color=#0CA9DB>visualizaciones</color>",
    .ADS_P_Bonuses_4_Viewings_S = " <color=#0CA9DB>visualizaciones</color>",
    .ADS_P_Bonuses_5plus_Viewings_S = " <color=#0CA9DB>visualizaciones</color>",

    // ==== Panel labels ==========================================================================
    // Fields in the order of the "Panel labels" section of texts/game_text_members.h, from
    // Search_P_NoFound_Ts to MAP_P_LAP_Close_BT.
    .Search_P_NoFound_Ts = {"No se encontró nada", "No se encontró nada"},
    .Search_P_Results_Ts = {"Resultados de la búsqueda:", "Resultados de la búsqueda:"},
    .Search_P_Other_Ts = {"Otros países:", "Otros países:"},
    .TRN_P_TurnBoost_BT = "Acelerar",
    .CH_P_TroopsBlock_T = "Usted puede contratar nuevas tropas solo en sus territorios o en los territorios de sus aliados",
    .CH_P_CancelMove_BT = "Cancelar",
    .VSL_P_MainTitle_T = "Vasallizar:",
    .SUR_P_Accept_BT = "Aceptar",
    .SUR_P_Yes_BT = "Sí",
    .SUR_P_No_BT = "No",
    .SUR_P_Cancel_BT = "Cancelar",
    .SUR_P_Cancel2_BT = "Cancelar",
    .SUR_P_AskMoveArmy_BT = "Pedir que retire el ejército",
    .SUR_P_AskArmyPass_BT = "Pedir el derecho de paso de tropas",
    .SUR_P_Negotiations_BT = "Negociaciones",
    .YTR_P_Play_BT = "Jugar",
    .ATK_P_TitleVictory_T = "Victoria",
    .ATK_P_TitleDefeat_T = "Derrota",
    .ATK_P_Attack_BT = "Atacar",
    .ATK_P_Cancel_BT = "Cancelar",
    .ATK_P_Accept_BT = "Aceptar",
    .ATK_P_Conquer_BT = "Conquistar la región",
    .EVL_P_Accept_All_BT = "Aceptar todo",
    .EVL_P_Reject_All_BT = "Rechazar todo",
    .EVL_P_Clean_Unimportant_BT = "Borrar los no importantes",
    .EVL_P_Clean_All_BT = "Borrar todo",
    .DVE_P_Title_TheirMessages_T = "Sus mensajes:",
    .DVE_P_Title_TheyAccepted_T = "Ellos han aceptado",
    .DVE_P_Title_TheyRejected_T = "Ellos han rechazado",
    .DVE_P_Accept_BT = "Aceptar",
    .DVE_P_ShowRegionsOnMap_BT = "Mostrar las regiones en el mapa",
    .DVE_P_Reject_BT = "Rechazar",
    .DVE_P_ShowRegionsOnMap2_BT = "Mostrar las regiones en el mapa",
    .DVE_P_MAP_Title_T = "Intercambio de las regiones",
    .DVE_P_MAP_Accept_BT = "Aceptar",
    .PAU_P_MainButtons_Ts = {"Continuar", "Guardar", "Cargar", "Modo captura", "Configuraciones", "Nota al juego",
                             "Nota de anuncios", "Menú", "Salir", "Modo arcade"},
    .PAU_P_LeftTitles_Ts = {"Mar y paisaje", "Color de la cuadrícula", "Regiones", "Visible en el mapa", "Ciudades",
                            "Banderas de las regiones", "Ejércitos y barcos"},
    .PAU_P_RightTitles_Ts = {"Botones", "Interfaz", "Mini interfaz", "Mostrar FPS", "Modo espectador", "Juego automático"},
    .SAV_P_Accept_BT = "Aceptar y cerrar",
    .SP_Title_Settings_T = "Configuraciones del juego",
    .SP_Title_Language_T = "Idioma del juego:",
    .SP_Title_Confirms_T = "¿Qué confirmar?",
    .SP_Confirms_BTs = {"Completar el turno", "Contratar un ejército", "Disolver un ejército", "Disolver tropas", "Destruir edificios",
                        "Mejoras de la región"},
    .SP_Title_SFX_T = "Sonido:",
    .SP_SFX_BTs = {"Sonidos", "Música"},
    .SP_Title_Other_T = "Otro:",
    .SP_Other_BTs = {"Autoguardado", "Control deslizante de zoom"},
    .SP_Accept_BT = "Aplicar",
    .GVD_P_Title_Victory_T = "Victoria",
    .GVD_P_Title_Defeat_T = "Derrota",
    .GVD_P_Continue_BT = "Continuar el juego",
    .GVD_P_ContinueAsSpectator_BT = "Cambiar al modo espectador",
    .GVD_P_Menu_BT = "Menú",
    .ADS_P_Title_Viewings_T = "Visualizaciones:",
    .ADS_P_Title_Bonuses_T = "Bonificaciones:",
    .ADS_P_Note_T = "1 video de anuncio le trae 1-2 <color=#0CA9DB>visualizaciones</color>\n\n"
        "Las <color=#0CA9DB>visualizaciones</color> se pueden intercambiar por varias bonificaciones\n\n"
        "Las <color=#0CA9DB>visualizaciones</color> <color=#2EA222>no se perderán</color> si Usted empieza un nuevo juego",
    .ADS_P_Button_Initialize_BT = "Inicializar",
    .ADS_P_Button_Connection_BT = "Conectando...",
    .ADS_P_Button_Failed_BT = "No se pudo conectar\ninténtelo de nuevo",
    .ADS_P_Button_Prepare_BT = "Preparar el video",
    .ADS_P_Button_Watch_BT = "Ver el video",
    .ADS_P_Button_Get_BT = "Obtener",
    .ADS_P_Button_Got_BT = "Obtenido",
    .ARC_P_Title_T = "Modo arcade",
    .ARC_P_Title_Age_T = "Época",
    .ARC_P_Marks_Ts = {
        "Interfaz de habilidades adicionales",
        "Los recursos no se gastan",
        "Posibilidad de interactuar con todas las regiones, ejércitos y barcos",
        "Las tecnologías se exploran al instante",
        "Los países de la IA aceptan todas sus ofertas",
        "Los países de la IA no atacan las regiones de los países de los jugadores",
        "Los países de la IA no atacan las regiones de otros países de la IA",
        "Congelar la diplomacia de la IA",
    },
    .ARC_P_Accept_BT = "Aceptar",
    .ARC_P_AdditionalButtons_Ts = {"Es jugador", "Conquistar región", "Jugar por", "Mejoras +", "Mejoras -", "Guarnición +",
                                   "Guarnición -", "Destruir todo", "Rango +", "Rango -"},
    .CTR_P_Title_Economy_T = "Economía",
    .CTR_P_Title_Actions_T = "Acciones",
    .CTR_P_Title_Recruits_T = "Reclutas:",
    .CTR_P_Title_Buildings_T = "Edificios:",
    .CTR_P_Title_Diplomacy_T = "Diplomacia:",
    .CTR_P_Title_SpendingFunds_T = "Gasto de fondos:",
    .CTR_P_Title_DoingActions_T = "Gastar en:",
    .CTR_P_Title_Economy_CostsArmy_T = "Mantenimiento de los ejércitos",
    .CTR_P_Title_Economy_CostsRecruits_T = "Mantenimiento de los reclutas",
    .CTR_P_Title_Economy_ProfitNextTurn_T = "Beneficio para el próximo turno",
    .CTR_P_Button_Economy_DontReceiveRecruits_BT = "No recibir reclutas",
    .CTR_P_Buttons_Actions_BTs = {"Gastar fondos en:", "Gestionar edificios", "Gestionar reclutas", "Diplomacia"},
    .CTR_P_Buttons_Recruits_BTs = {"Disolver 10", "Disolver 50", "Disolver 100", "Disolver 500", "Disolver 1 000",
                                   "Disolver 5 000", "Disolver 10 000", "Disolver 50 000", "Disolver todos"},
    .CTR_P_Buttons_Buildings_BTs = {"Destruir que traen\noro", "Destruir que traen\nalimento", "Destruir que traen\nreclutas",
                                    "Destruir todos los edificios"},
    .CTR_P_Buttons_Diplomacy_BTs = {
        "Rescindir todos los pactos\ndel derecho de paso de tropas",
        "Rescindir todos los\npactos comerciales",
        "Rescindir todos los\npactos de la unión",
        "Declarar la guerra\na todos los países",
        "Ofrecer la paz\na todos los enemigos",
        "Ofrecer un pacto\na todos los países",
        "Ofrecer comercio\na todos los países",
        "Ofrecer la unión\na todos los países",
    },
    .CTR_P_Buttons_DoingActions_BTs = {"Mejorar regiones", "Mejorar guarniciones", "Construir puertos", "Construir murallas",
                                       "Edificios de oro", "Edificios de alimento", "Edificios de reclutas", "Contratar ejércitos",
                                       "Contratar tropas en los ejércitos"},
    .CTR_P_LAP_Negotiations_BT = "Negociaciones",
    .CTR_P_LAP_Close_BT = "Cerrar",
    .NWS_P_MainTitle_T = "Noticias",
    .NWS_P_NoNews_T = "Aún no hay noticias",
    .TCK_P_MainTitle_T = "Tecnologías",
    .TCK_P_Research_BT = "Explorar",
    .TCK_P_StopResearch_BT = "Cancelar la exploración",
    .TCK_P_Researched_BT = "Explorada",
    .TCK_P_AnotherResearching_BT = "Usted ya explora otra tecnología",
    .TCK_P_Note_Title_T = "Nota",
    .TCK_P_Note_Description_T = "1) - Aquí Usted puede explorar diferentes tecnologías, para empezar la exploración elija una tecnología y haga clic en <color=#0CA9DB>Explorar</color>\n\n"
        "2) - Solo puede explorar 1 tecnología a la vez, si cambió de opinión sobre explorar alguna tecnología, puede cancelar la exploración y empezar otra",
    .DIL_P_HintTitle_BT = "Haga clic en el <color=#0CA9DB>mapa</color> o en la <color=#0CA9DB>lista</color>",
    .DIL_P_Negotiations_BT = "Negociaciones",
    .DIO_P_CA_LAP_Negotiations_BT = "Negociaciones",
    .DIO_P_CA_LAP_Close_BT = "Cerrar",
    .DIO_P_CP_LAP_Negotiations_BT = "Negociaciones",
    .DIO_P_CP_LAP_Close_BT = "Cerrar",
    .DIO_P_Add_BT = "Añadir una oferta",
    .DIO_P_Send_BT = "Enviar",
    .DIO_P_Require_BT = "Requerir",
    .DIO_P_Offers_Title_T = "Elija la oferta",
    .DIO_P_Regions_Confirm_BT = "Confirmar",
    .DIO_P_Technology_Title_T = "Elija la tecnología",
    .DIO_P_Resources_Confirm_BT = "Confirmar",
    .DIO_P_Resources_Cancel_BT = "Cancelar",
    .MAP_P_Map_Title_T = "Mapa",
    .MAP_P_Note_Title_T = "Nota",
    .MAP_P_Note_Description_T = "1) - Haga clic en el mapa para elegir un país, intente hacer clic en el <color=#0CA9DB>centro de las regiones</color>\n\n"
        "2) - Haga clic <color=#0CA9DB>de nuevo</color> en el país elegido para anular la elección,\no haga clic en otro país para cambiar a él",
    .MAP_P_Country_Negotiatins_BT = "Negociaciones",
    .MAP_P_LAP_Negotiatins_BT = "Negociaciones",
    .MAP_P_LAP_Close_BT = "Cerrar",
};
