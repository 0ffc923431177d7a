// Spanish texts of the menu scene.
//
// Written in the order of MenuTextData (texts/menu_texts.h, texts/menu_text_members.h). Terms follow
// texts/GLOSSARY.md.
#include "texts/menu_texts.h"

// Designated initialisers must follow the declaration order of the members, and a member left out
// is null. Arrays are filled by position, so the nullptr at entry 6 of T_INF_P_Titles_Ss and
// T_INF_P_Texts_Ss holds a place: without it, entries 7 and 8 would move down by one. Neighbouring
// literals with no comma between them join into one text, which is how the long notes are built; a
// comma dropped between two entries merges them without an error and shifts the rest. Repeated
// names such as "OTAN" in Team_Names fill separate positions and must all stay. Keep the colour
// tags and trailing spaces.
const MenuTextData kMenuTextsES{
    .Game_UrgentNote_Txt = "<color=red>Atención</color>\r\n\r\n"
        "- Esta versión del juego ya no recibirá actualizaciones relacionadas con el mapa\r\n\r\n"
        "- Los <color=#e6e6e6>nuevos mapas y contenidos</color> se publicarán en la versión <color=#e6e6e6>Kestrova</color> del juego\r\n\r\n"
        "- La versión <color=#e6e6e6>Kestrova</color> del juego se puede instalar desde la página del desarrollador en la tienda de aplicaciones, o desde el menú principal\r\n\r\n"
        "- Además, no olvide seguir las noticias del juego en las <color=#e6e6e6>redes sociales</color>\r\n",
    .NG_M_Map_Buttons_Names = {"Europa 238 regiones", "América 162 regiones", "Europa 180 regiones",
                               "Asia (<color=#E6E6E6>pronto</color>)", "África (<color=#E6E6E6>pronto</color>)"},
    .CleanMap = "Mapa limpio",
    .NeutralTeam = "Neutrales",
    .Team_Names = {
        // Map 0: 2013, 1950, 1941, 1939, 1914, 1812, 1700
        "OTAN", "CEI", "Oriente", "África Septentrional", "Suecia y Finlandia", "Israel y Chipre",
        "Pacto de Varsovia", "OTAN",
        "Lado De Alemania", "Aliados",
        "Lado De Alemania", "Aliados", "Benelux", "Dinamarca y Noruega",
        "Países del \"Eje\"", "Entente countries",
        "Lado de Napoleón", "Coalición",
        "Lado de Suecia", "Coalición contra Suecia", "Países católicos",
        // Map 1: 2020, 1861, 1846, 1775
        "Estados Unidos y Canadá", "México", "América Central", "Caribe", "América del Sur",
        "Estados Unidos", "Estados Confederados",
        "Estados Unidos", "México",
        "Gran Bretaña", "Trece Colonias", "Aliados de las Colonias",
        // Map 2: 400, -200
        "Roma Occidental", "Roma Oriental", "Enemigos de Roma Occidental",
        "Roma", "Enemigos de Roma", "Cartago", "Enemigos de Cartago", "Imperio Seléucida", "Unión Celta",
    },
    .LG_Slot_Autosave = "Guardado automático",
    .LG_Slot_Prefix = "Ranura ",
    .DNS_P_Button = "Ir al enlace",
    .WAI_P_Text = "Cargando...",

    .T_Search_P_NoFound_Ts = {"No se encontró nada", "No se encontró nada", "No se encontró nada"},
    .T_Search_P_Results_Ts = {"Resultados de la búsqueda:", "Resultados de la búsqueda:", "Resultados de la búsqueda:"},
    .T_Search_P_Other_Ts = {"Otros países:", "Otros países:", "Otros países:"},

    .T_WRM_P_WarminTexts_Ss = {
        /* 0 */ "La ranura del guardado está vacía\n",
        /* 1 */ "Guardar archivo no encontrado en:\n",
        /* 2 */ "Este guardado es de un mapa que el juego no tiene\n",
        /* 3 */ "No se puede leer un escenario guardado de este mapa\n",
    },

    .T_MB_BTs = {"Cargar la partida", "Nueva partida", "Tutorial", "Configuraciones", "Nota de anuncios", "Salir"},
    .T_NG_BTs = {"Mapa", "Regiones", "Países", "Equilibrio", "Jugador"},

    .T_SP_Title_Settings_T = "Configuraciones del juego",
    .T_SP_Title_Language_T = "Idioma del juego:",
    .T_SP_Title_Confirms_T = "¿Qué confirmar?",
    .T_SP_Confirms_BTs = {"Completar el turno", "Contratar un ejército", "Disolver un ejército", "Disolver tropas", "Destruir edificios", "Mejoras de la región"},
    .T_SP_Title_SFX_T = "Sonido:",
    .T_SP_SFX_BTs = {"Sonidos", "Música"},
    .T_SP_Title_Other_T = "Otro:",
    .T_SP_Other_BTs = {"Autoguardado", "Control deslizante de zoom"},
    .T_SP_Accept_BT = "Aplicar",

    .T_LG_Title_Load_T = "Cargar la partida",
    .T_LG_Accept_BT = "Aceptar y cerrar",

    .T_UpgradeChecking_BT = "Buscando actualizaciones...",
    .T_UpgradeTryAgain_BT = "No se pudo conectar\ninténtelo de nuevo",
    .T_UpgradeAvailable_BT = "Nueva actualización disponible",
    .T_UpgradeLastInstalled_BT = "Última actualización instalada",
    .T_Development_News_BT = "Noticias del desarrollo",
    .T_Development_Answers_BT = "Respuestas a las preguntas frecuentes",

    .T_DNS_P_MainTitle_T = "Noticias del desarrollo",
    .T_DNS_P_Accept_BT = "Aceptar",
    .T_DNS_P_NotLoaded_Description_T = "Las noticias del desarrollo del juego se guardan en el \"servidor\"\n\n"
        "Compruebe su conexión a la red e intente cargar las noticias de nuevo",
    .T_DNS_P_NotLoaded_TryAgain_BT = "Intentar de nuevo",
    .T_DNS_P_NotLoaded_Connecting_BT = "Conectando...",

    .T_INF_P_Accept_BT = "Aceptar",
    .T_INF_P_Titles_Ss = {
        /* 0 Ads_Note */ "Anuncio en el juego",
        /* 1 NG_M */ "Panel de mapa y escenario",
        /* 2 NG_R */ "Panel de regiones",
        /* 3 NG_T */ "Panel de países",
        /* 4 NG_B */ "Panel de equilibrio",
        /* 5 NG_P */ "Panel de selección del jugador",
        /* 6 */ nullptr,
        /* 7 LastUpdate_Note */ "Versión del juego",
        /* 8 FAQ */ "Respuestas a las preguntas más frecuentes",
    },
    .T_INF_P_Texts_Ss = {
        /* 0 Ads_Note */ "<color=red>Atención</color>\n\n"
            "El juego tiene <color=#0CA9DB>anuncios voluntarios</color>\n\n"
            "- El servicio de <color=#0CA9DB>anuncios</color> que proporciona la publicidad puede recibir sus datos \"cookie\" para mostrarle publicidad adecuada\n\n"
            "- El desarrollador <color=red>no recibe</color> ninguno de sus datos\n\n"
            "- Usted ve los anuncios <color=red>solo</color> si quiere,\nsi <color=red>no quiere</color> verlos, no los ve\n\n"
            "- Si ha visto 1 anuncio, obtiene 1 o 2 <color=#0CA9DB>visualizaciones</color>\n\n"
            "- Las <color=#0CA9DB>visualizaciones</color> se pueden intercambiar por diferentes cosas, por ejemplo por <color=#FFB600>oro</color> o <color=#A22F22>reclutas</color>",
        /* 1 NG_M */ "Este es el panel donde puede elegir el mapa del juego y uno de los escenarios del mapa\n\n"
            "- Cada mapa tiene sus escenarios preparados, pero Usted puede editarlos y guardarlos como nuevos,\npuede guardar hasta 22 de sus escenarios editados por 1 mapa\n\n"
            "- Cuando elige uno de los escenarios, también cambia la época del juego, puede verla en el panel <color=#0CA9DB>Equilibrio</color>",
        /* 2 NG_R */ "Este es el panel donde puede editar a quién pertenecen las regiones.\n\n"
            "- En el panel izquierdo puede elegir un país y asignarle las regiones haciendo clic en las propias regiones\n\n"
            "- También puede añadir ejércitos a las regiones",
        /* 3 NG_T */ "Este es el panel donde puede dividir los países en equipos y establecer las relaciones entre ellos.\n\n"
            "- En el panel izquierdo ve la lista de los equipos, y puede crear su propio equipo, puede crear hasta 15 de sus equipos\n\n"
            "- En el panel central ve la lista de los países que están en el equipo elegido\n\n"
            "- En el panel derecho puede ver qué relaciones tienen los países del equipo elegido entre sí, y qué relaciones tienen con otros equipos,\nUsted siempre puede cambiar estas configuraciones\n\n"
            "- 1 país no puede ser miembro de 2 o más equipos al mismo tiempo\n\n"
            "- No puede cambiar ni renombrar el equipo <color=#0CA9DB>Neutrales</color>,\nel equipo incluye los países que no tienen equipo y por eso son neutrales",
        /* 4 NG_B */ "Este es el panel donde puede configurar el equilibrio del juego.\n\n"
            "- La configuración <color=#0CA9DB>Época</color> puede cambiar automáticamente después de elegir un escenario en el panel <color=#0CA9DB>Mapa</color>\n\n"
            "- La configuración <color=#0CA9DB>Época</color> determina qué tropas y qué edificios habrá en el juego,\npero además la configuración <color=#0CA9DB>Época</color> determina la economía de los países controlados por la IA",
        /* 5 NG_P */ "Este es el panel donde puede elegir por quién quiere jugar.\n\n"
            "- Puede jugar por 1 o varios países\n\n"
            "- Si ha elegido 0 países, tiene la posibilidad de empezar la partida como espectador,\npuede hacer lo mismo si pierde todas sus regiones en el juego",
        /* 6 */ nullptr,
        /* 7 LastUpdate_Note (+ version + "</color>") */ "Usted ha instalada la última versión del juego.\n\nVersión actual del juego: <color=#E6E6E6>",
        /* 8 FAQ */ "- <color=#E6E6E6>¿Por qué no hay multijugador?</color>\n- El desarrollador no tiene las habilidades para trabajar con los servidores.\n\n"
            "- <color=#E6E6E6>¿Por qué no hay mapa del mundo?</color>\n- Mala optimización.\n\n"
            "- <color=#E6E6E6>¿Es posible añadir: aviación, armas nucleares, política interior, territorios de nadie, levantamientos, modificaciones de los jugadores?</color>\n"
            "- Sí, pero se ha añadido a la versión <color=#D29E48>Kestrova</color> del juego.\n\n"
            "- <color=#E6E6E6>¿Por qué la versión Kestrova salió como otro juego y no como una actualización?</color>\n"
            "- La razón principal es que la actualización no se completó,\nno podría sustituir a este juego,\nlos jugadores perderían los mapas y el progreso en el juego.",
    },

    .T_SUR_P_Title_Sure = "¿Está seguro?",
    .T_SUR_P_Yes_BT = "Sí",
    .T_SUR_P_No_BT = "No",
    .T_SUR_P_Cancel_BT = "Cancelar",
    .T_SUR_P_GoToScenario_BT = "Ir al escenario",
    .T_SUR_P_DontSaveTheScenario_BT = "No guardar el escenario y continuar",
    .T_SUR_P_Asks_Texts_Ss = {
        /* 0 unsaved scenario */ "Usted ha editado o renombrado el escenario actual y no lo ha guardado.\n\n"
            "Para guardar el escenario, vaya al escenario\ny haga clic en <color=#0CA9DB>Guardar</color> o <color=#0CA9DB>Guardar como nuevo</color>",
        /* 1 MB_Tutorial */ "¿Iniciar el tutorial?\n\nSe recomienda completar el tutorial <color=#e6e6e6>dos veces</color>",
        /* 2 MB_Quit */ "¿Abandonar el juego?",
        /* 3 SAV_P_Load */ "¿Cargar la partida?",
        /* 4 NG_M_Delete_Scenario */ "¿Borrar el escenario?",
        /* 5 NG_T_Team_Delete */ "¿Eliminar el equipo?",
        /* 6 NG_T_Team_DeleteFromAttitudes */ "¿Eliminar el equipo de la relación?",
        /* 7 opening a link (+ link) */ "¿Ir al enlace?:\n\n",
    },

    .T_NG_M_Title_Map_T = "Mapa",
    .T_NG_M_Title_Scenario_T = "Escenario",
    .T_NG_M_Center_BTs = {"Jugar", "Editar", "Guardar", "Guardar como nuevo", "Borrar"},

    .T_NG_R_Title_Countries_MapsFilterNames_Ss = {"Países de Europa", "Países de América", "Países de Europa"},
    .T_NG_R_Title_Map_T = "Función del clic:",
    .T_NG_R_Right_BTs = {"Pintar el mapa", "Añadir/Quitar ejército"},

    .T_NG_T_Title_Teams_T = "Equipos",
    .T_NG_T_CreateTeam_BT = "Crear equipo",
    .T_NG_T_AddCountry_BT = "Añadir países",
    .T_NG_T_DeleteTeam_BT = "Eliminar el equipo",
    .T_NG_T_Title_AddCountries_T = "Añadir países",
    .T_NG_T_AC_AddMarked_BT = "Añadir marcados",
    .T_NG_T_AC_Cancel_BT = "Cancelar",
    .T_NG_T_Title_AttiBetween_T = "Relaciones entre ellos",
    .T_NG_T_Atti_War_BT = "Guerra",
    .T_NG_T_Atti_Alliacne_BT = "Unión",
    .T_NG_T_Atti_Trade_BT = "Comercio",
    .T_NG_T_Atti_Pact_BT = "Pacto",
    .T_NG_T_Atti_Pass_BT = "Paso de tropas",
    .T_NG_T_Title_AttiWithOther_T = "Relaciones con otros equipos",
    .T_NG_T_AddTeam_BT = "Añadir equipos",
    .T_NG_T_Title_AddTeams_T = "Añadir equipos",
    .T_NG_T_AT_AddMarked_BT = "Añadir los equipos marcados",
    .T_NG_T_AT_Cancel_BT = "Cancelar",

    .T_NG_B_Title_GameDifficult_T = "Dificultad del juego:",
    .T_NG_B_GameDifficult_BTs = {"Fácil", "Media", "Difícil"},
    .T_NG_B_Title_TotalWar_T = "Guerra total:",
    .T_NG_B_TotalWar_BTs = {"Todos los equipos están en guerra entre sí.\nEl equipo \"<color=#0CA9DB>Neutrales</color>\" no participa",
                            "Todos los países están en guerra entre sí"},
    .T_NG_B_Title_AI_T = "IA:",
    .T_NG_B_AI_BTs = {"Turnos tras los cuales se puede atacar a los países <color=#0CA9DB>neutrales</color>",
                      "Turnos tras los cuales los países <color=#0CA9DB>no neutrales</color> pueden declarar guerras",
                      "Turnos tras los cuales los países <color=#0CA9DB>neutrales</color> pueden declarar guerras"},
    .T_NG_B_Title_Age_T = "Época del juego:",

    .T_NG_P_Title_Countries_T = "Países",
    .T_NG_P_Title_Selected_T = "Elegidos",
    .T_NG_P_Title_Center_T = "Elija el país o los países por los que quiere jugar.\n\nO puede jugar como espectador.",
    .T_NG_P_Start_BT = "Empezar",
    .T_NG_P_PlayeAsSpectator_BT = "Jugar como espectador",

    .T_OTH_Txt_Find_S = "Encontrar...",
    .T_OTH_Txt_MyScenario_S = "Mi escenario ",
    .T_OTH_Txt_Team_S = "Equipo ",
    .T_OTH_Txt_SoonUpdate_Title_S = "Pronto en el juego",
    .T_OTH_Txt_SoonUpdate_Text_S = "Este mapa aún no está en el juego.\n\n"
        "- Los <color=#e6e6e6>nuevos mapas y contenidos</color> se están preparando para la versión <color=#e6e6e6>Kestrova</color> del juego\n\n"
        "- Siga las noticias del juego con el botón <color=#0CA9DB>Noticias del desarrollo</color> del menú principal",
};
