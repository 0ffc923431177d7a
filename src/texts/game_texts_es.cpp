// Spanish texts of the gameplay scene.
//
// Written in the order of GameTexts (texts/game_texts.h, texts/game_text_members.h). Terms follow
// texts/GLOSSARY.md.
#include "texts/game_texts.h"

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

    // ==== Information dialog and game notes: texts to come ======================================
    // Fields in this order: INF_P_Titles_Ss, INF_P_Texts_Ss, INF_P_Accept_BT, TNT_P_MainTitle_T,
    // TNT_P_MainButton_BT, TNT_P_Titles_Ts, TNT_P_Descriptions_Ts.

    // ==== Technology and advert bonus texts: texts to come ======================================
    // Fields in this order: TCK_P_TButt_Army_Main_Txt, TCK_P_TButt_Region_Main_Txt,
    // TCK_P_TButts_Army_1_Line_Txts .. TCK_P_TButts_Region_4_Line_Txts, TCK_P_Tree_Description_Army_Main_S,
    // TCK_P_Tree_Description_Region_Main_S, TCK_P_Tree_Description_Army_1_Line_Ss ..
    // TCK_P_Tree_Description_Region_4_Line_Ss, ADS_P_Bonuses_Names_Ss, ADS_P_Bonuses_Descriptions_Ss,
    // ADS_P_Bonuses_CantBeGot_Ss, ADS_P_Bonuses_Price_S, ADS_P_Bonuses_1_Viewing_S ..
    // ADS_P_Bonuses_5plus_Viewings_S.

    // ==== Panel labels: texts to come ===========================================================
    // Fields in the order of the "Panel labels" section of texts/game_text_members.h, from
    // Search_P_NoFound_Ts to MAP_P_LAP_Close_BT.
};
