/*
 * Holds the in-app help as one fixed catalog of questions and answers grouped by category, and
 * filters it for one role. build() assembles the catalog from the role lists defined at the top.
 * faqCatalog() builds it once, on its first call, and returns that same list after that.
 * faqForRole() walks that list and copies, category by category, only the items whose visibleTo()
 * accepts the role, then drops categories that keep nothing. The answers quote screen and button
 * labels as plain text, so nothing ties those quotes to the labels themselves.
 */
#include "data/FaqData.h"

namespace {

// Empty list that item() uses as its default roles, so every item built without a third argument
// carries no role names. Only "Olvidé mi contraseña" in "Cuenta y acceso" is built that way.
// FaqItem::visibleTo() decides what an empty list means for visibility.
const QStringList Everyone{};
// Used by 9 of the 43 items, spread over every category except "Cuenta y acceso", "Edificios y
// residentes" and "Plataforma".
const QStringList Resident{QStringLiteral("RESIDENT")};
// Both administrator roles, used by 24 of the 43 items, the largest group. It shares no name with
// WithoutPasswordChange, so the two password answers in "Cuenta y acceso" never list the same
// role.
const QStringList Admins{QStringLiteral("COMPANY_ADMIN"), QStringLiteral("BUILDING_ADMIN")};
// Written out in full rather than built from Admins, so adding a role to Admins does not add it
// here. Only two items use it: the comparison of the two admin roles and the SUNARP answer.
const QStringList AdminsAndSuper{QStringLiteral("COMPANY_ADMIN"), QStringLiteral("BUILDING_ADMIN"),
                                 QStringLiteral("SUPER_ADMIN")};
// Used by the two reception-screen answers, vehicle lookup and visit validation. Each has an
// Admins item with the same question text, and the two lists share no name.
const QStringList Reception{QStringLiteral("RECEPTION")};
// Used by four of the five "Plataforma" items, the console ones. The fifth, the audit log answer,
// goes to Admins under the same question text as the Trazas answer.
const QStringList Super{QStringLiteral("SUPER_ADMIN")};
// Everyone but the administrators, who change their password in the app.
const QStringList WithoutPasswordChange{QStringLiteral("RESIDENT"), QStringLiteral("RECEPTION"),
                                        QStringLiteral("PROVIDER"), QStringLiteral("SUPER_ADMIN")};

// The literals carry accents, inverted question marks, arrows and emoji, so question and answer
// are decoded as UTF-8 rather than taken as Latin-1.
FaqItem item(const char *question, const char *answer, const QStringList &roles = Everyone)
{
    // The braced values fill the FaqItem in this order: question, answer, roles.
    return {QString::fromUtf8(question), QString::fromUtf8(answer), roles};
}

// Every answer names only what the app offers to the roles that read it; a
// question whose answer depends on the role has one item per group of roles.
QList<FaqCategory> build()
{
    // Ten categories with 43 items, shown in the order written here. Four question texts appear
    // twice with different role lists: changing the password, looking up vehicles, validating a
    // visit, and reviewing system activity. When editing one of a pair, keep the two lists from
    // sharing a role name, or both copies could be shown to that role.
    return {
        {QStringLiteral("Cuenta y acceso"),
         {item("¿Cómo cambio mi contraseña?",
               "En el menú lateral abre \"Configuración\". En \"Cambiar contraseña\" escribe tu contraseña actual y "
               "la nueva, de al menos 8 caracteres, y toca \"Cambiar contraseña\".",
               Admins),
          item("¿Cómo cambio mi contraseña?",
               "Tu cuenta no tiene un cambio de contraseña en la app. Cierra sesión y, en la pantalla de ingreso, "
               "toca \"¿Olvidaste tu contraseña?\": te enviaremos a tu correo un enlace para crear una nueva.",
               WithoutPasswordChange),
          item("Olvidé mi contraseña, ¿qué hago?",
               "En la pantalla de ingreso toca \"¿Olvidaste tu contraseña?\" y escribe tu correo. Si está "
               "registrado, te enviaremos un enlace para crear una nueva, válido por 15 minutos. Si no llega, "
               "revisa la carpeta de spam o consulta a tu administración."),
          item("¿Qué diferencia hay entre Admin de Empresa y Admin de Edificio?",
               "El Admin de Empresa trabaja con todos los edificios de la empresa administradora y puede crear otros "
               "administradores de empresa. El Admin de Edificio trabaja solo en los edificios que tiene asignados "
               "y no puede crear administradores de empresa.",
               AdminsAndSuper),
          item("¿Cómo creo un usuario de recepción o administrador?",
               "En el menú lateral abre \"Usuarios\" y toca el botón \"Nuevo usuario\". Completa nombre, "
               "apellido, correo y celular, elige el rol (por ejemplo Recepción o Admin de edificio) y escribe "
               "una contraseña temporal. El nuevo usuario debe cambiarla la primera vez que ingresa.",
               Admins),
          item("¿Cómo reporto un error o sugiero una mejora?",
               "En el menú lateral abre \"Configuración\" y baja a \"Enviar comentario\": elige \"Error\" o "
               "\"Mejora\", escribe un título y la descripción, y toca \"Enviar comentario\". El equipo de la "
               "plataforma lo recibe en su bandeja de feedback.",
               Admins)}},
        {QStringLiteral("Vehículos"),
         {item("¿Cómo registro un vehículo?",
               "Abre \"Más\" → \"Vehículos\" y toca \"+\". Escribe la placa, la marca, el modelo y el color, elige "
               "el tipo y toca \"Registrar vehículo\". La app te muestra su código QR, con el que recepción "
               "identifica tu vehículo en el ingreso.",
               Resident),
          item("¿Cómo consulto los vehículos registrados en el edificio?",
               "En el menú lateral abre \"Vehículos\": verás los vehículos del edificio seleccionado con su placa, "
               "su propietario y su unidad. El buscador filtra por placa, marca, propietario o unidad.",
               Admins),
          item("¿Cómo consulto los vehículos registrados en el edificio?",
               "En tu pantalla de recepción elige \"Vehículos\" y escanea o escribe el código QR del vehículo: la "
               "app muestra su placa, su propietario y su unidad, y registra su ingreso o su salida.",
               Reception),
          item("¿Puedo eliminar un vehículo?",
               "Sí. En \"Más\" → \"Vehículos\" toca el icono de eliminar en la tarjeta del vehículo. Su código QR "
               "deja de servir en recepción.",
               Resident)}},
        {QStringLiteral("Visitas con QR"),
         {item("¿Cómo genero un código QR para una visita?",
               "En la pestaña \"Visitas\" toca \"+\". Escribe el nombre de tu visitante y, si quieres, su DNI, el "
               "motivo y las horas de validez del QR, y toca \"Generar QR\". Compártelo con \"Compartir QR\": "
               "recepción lo escanea cuando llega tu visita.",
               Resident),
          item("¿Cómo valido el ingreso de una visita en recepción?",
               "En el menú lateral abre \"Visitas\": en la visita toca \"Check-in\" cuando llega y \"Check-out\" "
               "cuando se va. En la puerta, las cuentas de Recepción escanean el QR de la visita desde su pantalla.",
               Admins),
          item("¿Cómo valido el ingreso de una visita en recepción?",
               "En tu pantalla de recepción elige \"Visitas\", toca \"Escanear con la cámara\" y apunta al código "
               "de la visita, o escribe el código y toca \"Validar\". Si es válido, toca \"Registrar ingreso\".",
               Reception),
          item("¿Puedo ver el historial de visitas de mi edificio?",
               "Sí. En el menú lateral abre \"Visitas\": verás las visitas del edificio seleccionado con su estado. "
               "\"Cargar más\" trae las anteriores.",
               Admins)}},
        {QStringLiteral("Cuotas y pagos"),
         {item("¿Dónde veo mis cuotas pendientes?",
               "En \"Más\" → \"Cuotas\" ves tu deuda pendiente, cada cuota con su estado, los métodos de pago del "
               "edificio y tus consumos. En una cuota sin pagar puedes tocar \"Subir comprobante de pago\" para "
               "que la administración registre tu pago.",
               Resident),
          item("¿Dónde veo cuánto debo y si estoy en mora?",
               "En \"Más\" → \"Cuotas\", arriba, está tu deuda pendiente, o \"Estás al día\" cuando no debes nada. "
               "Las cuotas vencidas llevan el estado \"Vencido\".",
               Resident),
          item("¿Cómo genero cuotas para los residentes?",
               "En el menú lateral abre \"Cuotas\" y toca \"+\". Elige \"Individual\" para una unidad, \"Masiva\" "
               "para todas las unidades del edificio o \"Por servicio\" para repartir el importe de un servicio "
               "entre las unidades según su método de reparto.",
               Admins),
          item("¿Cómo marco una cuota como pagada?",
               "En \"Cuotas\" toca \"Registrar pago\" en la cuota: escribe el monto, la fecha y el medio de pago y, "
               "si quieres, el número de operación y una foto de evidencia. Cuando los pagos cubren el total, la "
               "cuota pasa a \"Pagado\".",
               Admins),
          item("¿Cómo configuro recordatorios automáticos de pago?",
               "En \"Morosidad\" toca \"Recordatorios\" y luego \"Nueva regla\": elige si el aviso sale antes o "
               "después del vencimiento y cuántos días, los canales (App o Correo) y el mensaje, y toca \"Guardar "
               "regla\". Cada regla se puede desactivar. Requiere el módulo de cobranza.",
               Admins)}},
        {QStringLiteral("Cobranza y morosidad"),
         {item("¿Qué es el semáforo de morosidad?",
               "En \"Morosidad\", con el módulo de cobranza, cada unidad con deuda lleva una etiqueta según su "
               "atraso: 🟢 Al día, 🟡 Por vencer, 🟠 Mora temprana o 🔴 Moroso. Te ayuda a priorizar la cobranza.",
               Admins),
          item("¿Cómo solicito un compromiso de pago (pagar mi deuda en partes)?",
               "La app no tiene una solicitud de compromiso de pago: pídeselo a la administración de tu edificio. "
               "Tu deuda y tus cuotas están en \"Más\" → \"Cuotas\".",
               Resident),
          item("¿Cómo apruebo o rechazo un compromiso de pago de un residente?",
               "En \"Morosidad\" toca \"Compromisos\" y, en un compromiso pendiente, toca \"Aprobar\" o "
               "\"Rechazar\". En un compromiso activo registras cada cuota pagada con \"Pagar\". Requiere el "
               "módulo de cobranza.",
               Admins),
          item("¿Cómo genero un aviso de deuda o carta de cobranza?",
               "La app no genera avisos ni cartas de cobranza. Para avisar a los residentes crea recordatorios en "
               "\"Morosidad\" → \"Recordatorios\" o envía una alerta desde \"Alertas\"; el detalle de la deuda de "
               "cada unidad está en \"Cuentas por cobrar\".",
               Admins),
          item("¿Qué es un expediente de cobranza?",
               "La app no lleva expedientes de cobranza. Para seguir la deuda de una unidad usa \"Morosidad\" "
               "(unidades con cuotas vencidas, sus días de atraso y sus recargos) y \"Cuentas por cobrar\" (el "
               "estado de cuenta de cada unidad).",
               Admins),
          item("¿Cómo funciona la cobranza notarial?",
               "La app no prepara ni envía cartas notariales: ese trámite lo hace la administración con su notaría. "
               "El estado de cuenta de la unidad, para respaldarlo, está en \"Cuentas por cobrar\".",
               Admins),
          item("¿Cómo derivo un caso a un abogado?",
               "La app no deriva casos a abogados ni guarda su seguimiento. La deuda de la unidad, con sus cuotas "
               "vencidas y sus pagos, está en \"Morosidad\" y en \"Cuentas por cobrar\" para compartirla con tu "
               "abogado.",
               Admins),
          item("¿Cómo registro un acuerdo de la Junta de Propietarios sobre un caso de cobranza?",
               "La app no guarda acuerdos sobre casos de cobranza. Si los propietarios deben votar una decisión, "
               "crea una votación en \"Asambleas\".",
               Admins),
          item("¿Qué es el registro de deudores y quién puede verlo?",
               "Es la lista de \"Morosidad\": las unidades del edificio con cuotas vencidas, su deuda, sus recargos "
               "y sus días de atraso. Solo la ven los administradores de la empresa y del edificio; cada residente "
               "ve únicamente sus propias cuotas.",
               Admins),
          item("¿Kavelo hace trámites ante SUNARP o notarías automáticamente?",
               "No. La app no realiza trámites ante SUNARP ni ante notarías; esos trámites los hace la "
               "administración o su abogado.",
               AdminsAndSuper)}},
        {QStringLiteral("Reservas y áreas comunes"),
         {item("¿Cómo reservo el salón de usos múltiples, piscina o gimnasio?",
               "En \"Más\" → \"Reservas\" toca \"+\", elige el área común, la fecha y el horario (\"Desde\" y "
               "\"Hasta\") y toca \"Reservar\". Si el área requiere aprobación, tu reserva queda pendiente hasta que "
               "la administración la apruebe.",
               Resident),
          item("¿Cómo apruebo o rechazo una reserva?",
               "En el menú lateral abre \"Reservas\" y, en la pestaña \"RESERVAS\", toca \"Aprobar\" o \"Rechazar\" "
               "en una reserva pendiente.",
               Admins),
          item("¿Cómo configuro las áreas comunes y sus horarios?",
               "En \"Reservas\" abre la pestaña \"ÁREAS COMUNES\" y toca \"+\", o edita un área: nombre, "
               "descripción, capacidad, costo y si sus reservas requieren aprobación. Las áreas no tienen un horario "
               "fijo en la app: quien reserva elige el día y las horas.",
               Admins)}},
        {QStringLiteral("Reclamos"),
         {item("¿Cómo reporto un reclamo (agua, luz, ascensor, ruido, etc.)?",
               "En la pestaña \"Reclamos\" toca \"+\", elige el tipo, escribe un título y describe el problema, y "
               "toca \"Enviar reclamo\". En la misma pestaña sigues su estado hasta que se resuelva.",
               Resident),
          item("¿Cómo gestiono los reclamos de los residentes?",
               "En el menú lateral abre \"Reclamos\": filtra por estado y prioridad y abre un reclamo para cambiar "
               "su estado, asignarlo a un proveedor y escribir un mensaje de respuesta.",
               Admins)}},
        {QStringLiteral("Comunicación"),
         {item("¿Cómo publico una noticia o alerta masiva?",
               "En \"Noticias\" toca \"+\", escribe el título, el contenido y, si quieres, la URL de una imagen, y "
               "toca \"Publicar noticia\"; desde la lista puedes despublicarla y volver a publicarla. En \"Alertas\" "
               "toca el botón \"Nueva alerta\", elige el tipo, escribe el título y el mensaje y toca \"Enviar "
               "alerta\": los residentes del edificio la reciben como notificación.",
               Admins),
          item("¿Dónde veo las noticias y avisos del edificio?",
               "En \"Más\" → \"Noticias\" están los comunicados publicados, y en \"Notificaciones\" las alertas "
               "que te envió la administración.",
               Resident)}},
        {QStringLiteral("Edificios y residentes"),
         {item("¿Cómo organizo torres, pisos y unidades?",
               "En \"Edificios\" abre un edificio y ve a la pestaña \"UNIDADES\": desde ahí agregas torres, pisos "
               "y unidades con su número, su piso, su tipo, su estado y sus metros cuadrados.",
               Admins),
          item("¿Cómo agrego un residente a una unidad?",
               "En \"Residentes\" toca el botón \"Agregar residente\", escribe su nombre, apellido, correo y "
               "celular, y elige la unidad y el tipo (propietario, inquilino o familiar). Con \"Carga masiva\" "
               "registras muchos a la vez desde la plantilla de Excel.",
               Admins)}},
        {QStringLiteral("Plataforma"),
         {item("¿Cómo creo una nueva empresa cliente?",
               "En la consola abre \"Empresas\", toca \"+\" y completa el nombre, el subdominio, el plan y los "
               "datos del administrador inicial. Si no escribes su contraseña, la app te muestra una temporal una "
               "sola vez.",
               Super),
          item("¿Cómo activo o desactivo un módulo para una empresa (ej. Cobranza, Asambleas, Vehículos)?",
               "En la consola abre \"Empresas\", toca la empresa y elige \"Funcionalidades\": activa o desactiva "
               "cada módulo y toca \"Guardar\". Sus usuarios ven el cambio la próxima vez que abren la app.",
               Super),
          item("¿Dónde veo el feedback que reportaron las empresas?",
               "En la consola abre \"Feedback\": verás los errores y mejoras que enviaron las empresas, con filtros "
               "por tipo y estado. Abre uno para ver quién lo reportó y cambiar su estado.",
               Super),
          item("¿Cómo reviso la actividad del sistema?",
               "En el menú lateral abre \"Auditoría\": cada cambio en lecturas de medidor, servicios, cuotas, pagos "
               "y reglas de multa del edificio queda registrado con quién lo hizo, cuándo y los valores anteriores "
               "y nuevos.",
               Admins),
          item("¿Cómo reviso la actividad del sistema?",
               "En la consola abre \"Trazas\": cada petición a la plataforma con su método, ruta, estado, usuario y "
               "empresa. Filtra por método, empresa o usuario y abre una traza para ver su detalle.",
               Super)}},
    };
}

} // namespace

// Returns a reference to one list that lives until the program ends, so callers may keep the
// reference instead of copying the catalog.
const QList<FaqCategory> &faqCatalog()
{
    // A function-local static is initialised only on the first call, and C++ makes that
    // initialisation thread-safe. build() therefore runs exactly once, even if the first calls
    // come from several threads at the same time.
    static const QList<FaqCategory> catalog = build();
    return catalog;
}

// Example with "PROVIDER": the only list naming it is WithoutPasswordChange, so "Cuenta y acceso"
// keeps the password answer. Every other category holds only items whose lists are non-empty and
// never name PROVIDER, so what it keeps there depends on visibleTo() alone.
QList<FaqCategory> faqForRole(const QString &role)
{
    // A new list is built on each call and returned by value. If no item's visibleTo() accepts the
    // role, the result is empty.
    QList<FaqCategory> out;
    for (const FaqCategory &category : faqCatalog()) {
        // Copies only the title; the item list starts empty and the loop below fills it.
        FaqCategory shown{category.title, {}};
        for (const FaqItem &item : category.items) {
            // FaqItem::visibleTo() alone decides which items are kept. Kept items stay in catalog
            // order, so a pair with the same question text keeps its written order.
            if (item.visibleTo(role))
                shown.items.append(item);
        }
        // A category whose items were all filtered out is skipped, so callers never get a heading
        // with no questions under it.
        if (!shown.items.isEmpty())
            out.append(shown);
    }
    // Categories keep catalog order, with the empty ones already left out.
    return out;
}
