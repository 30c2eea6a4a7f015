# Instalação (cmake --install) e pacotes (cpack). Cada sistema escolhe os seus geradores aqui:
# no Linux, um pacote Debian; a construção para Windows acrescenta o ZIP dela no mesmo lugar, e o
# pacote MSI sai do alvo instalador (instalador/CMakeLists.txt).

include(GNUInstallDirs)

# O cpack instala o que já foi construído, sem reconstruir: a conferência dos pacotes roda entre
# os testes de uma construção pronta. Construa antes de instalar ou empacotar.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY TRUE)

if(WIN32)
  # O que o Windows leva para a pasta conv da instalação, e uma lista só para o ZIP, o instalador
  # (instalador/) e os testes dos dois: os dois programas, o quiramo.exe (janela: o do clique
  # duplo e o dos atalhos) e o quiramo.com (console: o do script da tarefa diária e dos prompts),
  # o script da tarefa do dia anterior e a página para quem está no Windows, no lugar do README
  # inteiro, que é do Linux. Uma construção sem janelas tem só o quiramo.exe, de console.
  set(QUIRAMO_PROGRAMAS_WINDOWS quiramo)
  if(TARGET quiramo_console)
    list(APPEND QUIRAMO_PROGRAMAS_WINDOWS quiramo_console)
  endif()
  set(QUIRAMO_DOCUMENTOS_WINDOWS
      ${PROJECT_SOURCE_DIR}/docs/windows/converte-dia-anterior.cmd
      ${PROJECT_SOURCE_DIR}/docs/windows/quiramo-leia-me.html)
  # O ZIP do Windows é a pasta conv, para copiar inteira para a instalação.
  install(TARGETS ${QUIRAMO_PROGRAMAS_WINDOWS} RUNTIME DESTINATION .)
  install(FILES ${QUIRAMO_DOCUMENTOS_WINDOWS} DESTINATION .)
  # Os nomes dos arquivos da pasta conv, um por linha, que os testes do ZIP e do instalador
  # comparam com o que cada pacote leva.
  set(quiramo_nomes_conv)
  foreach(alvo IN LISTS QUIRAMO_PROGRAMAS_WINDOWS)
    list(APPEND quiramo_nomes_conv "$<TARGET_FILE_NAME:${alvo}>")
  endforeach()
  foreach(documento IN LISTS QUIRAMO_DOCUMENTOS_WINDOWS)
    get_filename_component(nome ${documento} NAME)
    list(APPEND quiramo_nomes_conv ${nome})
  endforeach()
  list(JOIN quiramo_nomes_conv "\n" quiramo_nomes_conv)
  set(QUIRAMO_ARQUIVOS_CONV ${PROJECT_BINARY_DIR}/arquivos_conv.txt)
  file(GENERATE OUTPUT ${QUIRAMO_ARQUIVOS_CONV} CONTENT "${quiramo_nomes_conv}\n")
endif()

# Dois pacotes que não convivem: o com janelas, para a máquina do servidor TEF com tela, e o sem
# janelas, para servidores sem Qt. Os dois instalam o mesmo /usr/bin/quiramo.
if(QUIRAMO_JANELAS)
  set(CPACK_PACKAGE_NAME quiramo)
  set(quiramo_outro_pacote quiramo-servidor)
  set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
      "Conversor dos logs do servidor TEF para a conciliação (com janelas)")
else()
  set(CPACK_PACKAGE_NAME quiramo-servidor)
  set(quiramo_outro_pacote quiramo)
  set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
      "Conversor dos logs do servidor TEF para a conciliação (sem janelas)")
endif()

if(NOT WIN32)
  install(TARGETS quiramo RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  install(FILES ${PROJECT_SOURCE_DIR}/README.md DESTINATION ${CMAKE_INSTALL_DOCDIR})
  install(FILES ${PROJECT_SOURCE_DIR}/docs/agendamento.md
                ${PROJECT_SOURCE_DIR}/docs/systemd/quiramo-conversao.service
                ${PROJECT_SOURCE_DIR}/docs/systemd/quiramo-conversao.timer
          DESTINATION ${CMAKE_INSTALL_DOCDIR}/exemplos)
  # Como o Debian os pede: a página de manual e o changelog comprimidos (gzip -9n, sem data nem
  # nome dentro, para que a mesma fonte dê o mesmo pacote), e o copyright e o changelog na pasta
  # de documentação com o nome do próprio pacote.
  find_program(QUIRAMO_GZIP gzip REQUIRED)
  set(QUIRAMO_PACOTE ${CPACK_PACKAGE_NAME})
  configure_file(${PROJECT_SOURCE_DIR}/docs/debian/changelog.in
                 ${CMAKE_CURRENT_BINARY_DIR}/empacotamento/changelog @ONLY)
  set(quiramo_comprimidos)
  foreach(fonte IN ITEMS ${PROJECT_SOURCE_DIR}/docs/quiramo.1
                         ${CMAKE_CURRENT_BINARY_DIR}/empacotamento/changelog)
    get_filename_component(nome ${fonte} NAME)
    set(comprimido ${CMAKE_CURRENT_BINARY_DIR}/empacotamento/${nome}.gz)
    add_custom_command(OUTPUT ${comprimido}
                       COMMAND ${QUIRAMO_GZIP} -9n -c ${fonte} > ${comprimido}
                       DEPENDS ${fonte} VERBATIM)
    list(APPEND quiramo_comprimidos ${comprimido})
  endforeach()
  add_custom_target(documentacao_comprimida ALL DEPENDS ${quiramo_comprimidos})
  install(FILES ${CMAKE_CURRENT_BINARY_DIR}/empacotamento/quiramo.1.gz
          DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
  install(FILES ${PROJECT_SOURCE_DIR}/docs/debian/copyright
                ${CMAKE_CURRENT_BINARY_DIR}/empacotamento/changelog.gz
          DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/${CPACK_PACKAGE_NAME})
endif()
set(CPACK_PACKAGE_VENDOR "Quiramo")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "Equipe do Quiramo")
set(CPACK_RESOURCE_FILE_README ${PROJECT_SOURCE_DIR}/README.md)
set(CPACK_STRIP_FILES ON)

if(WIN32)
  set(CPACK_GENERATOR ZIP)
  set(CPACK_SYSTEM_NAME win64)
  set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY OFF)
else()
  set(CPACK_GENERATOR DEB)
  set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
  set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
  set(CPACK_DEBIAN_PACKAGE_SECTION utils)
  # As dependências saem das bibliotecas que o executável usa de fato: no pacote com janelas,
  # as do Qt 6 Widgets; no sem janelas, só a biblioteca do C++.
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
  set(CPACK_DEBIAN_PACKAGE_CONFLICTS ${quiramo_outro_pacote})
  set(CPACK_DEBIAN_PACKAGE_REPLACES ${quiramo_outro_pacote})
  set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
      "Converte os logs binários diários do servidor TEF nos arquivos texto que os\nsistemas de conciliação importam, com o inspetor de registros e o resumo do dia.")
endif()

include(CPack)
