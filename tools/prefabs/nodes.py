"""Builders for template trees (docs/templates.md): nodes, their layout and their components."""

from xml_out import El, Value

# Written in this order so that every template reads alike.
NODE_ATTRIBUTES = ("tag", "active", "position", "size", "pivot", "anchor", "scale", "rotation")


def node(name: str, *parts: El, **attributes: Value) -> El:
    """A <node>; `parts` are its components followed by its child nodes, in drawing order."""
    unknown = set(attributes) - set(NODE_ATTRIBUTES)
    if unknown:
        raise ValueError(f"node {name}: unknown attributes {sorted(unknown)}")
    attrs = [("name", name)] + [(key, attributes[key]) for key in NODE_ATTRIBUTES if key in attributes]
    components = [p for p in parts if p.tag != "node"]
    children = [p for p in parts if p.tag == "node"]
    return El("node", attrs, components + children)


def component(type_name: str, *nested: El, **settings: Value) -> El:
    return El(type_name, list(settings.items()), list(nested))


def image(sprite: str, **settings: Value) -> El:
    """A decoration: never a touch target, so it cannot swallow taps meant for the keys below."""
    return component("Image", sprite=sprite, **settings, raycastTarget=False)


def picture(name: str, sprite: str, size: tuple[float, float], *children: El, colour: str | None = None,
            **attributes: Value) -> El:
    """A node that shows one image at a size."""
    settings = {"color": colour} if colour else {}
    return node(name, image(sprite, **settings), *children, size=size, **attributes)
